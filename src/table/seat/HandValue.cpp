/*
 * Derives totals and yes-or-no answers from a hand's cards, without touching the table. Nothing is
 * cached: each call walks Cards again, so the answers follow any added or removed card at once.
 */
#include "table/seat/HandSystem.h"

#include <algorithm>

namespace Orvo {

namespace {

constexpr int DealerHitsUpTo = 16;
// What an ace loses when it counts 1.
constexpr int AceReduction = CardImage::AceValue - 1;

int FaceSum(const Hand& self)
{
    int sum = 0;
    for (const Ref<Card>& card : self.Cards) {
        sum += card->value;
    }
    return sum;
}

}

int HandSystem::Count(const Hand& self)
{
    return static_cast<int>(self.Cards.size());
}

bool HandSystem::IsDouble(const Hand& self)
{
    return Count(self) == 2;
}

bool HandSystem::IsSplit(const Hand& self)
{
    // Compares values only, so two different cards of equal value can be split.
    return Count(self) == 2 && self.Cards[0]->value == self.Cards[1]->value;
}

bool HandSystem::IsAceByFirstCard(const Hand& self)
{
    return !self.Cards.empty() && self.Cards.front()->isAce;
}

int HandSystem::AcesCount(const Hand& self)
{
    return static_cast<int>(std::ranges::count_if(self.Cards, [](const auto& card) { return card->isAce; }));
}

int HandSystem::TotalValue(const Hand& self)
{
    int total = FaceSum(self);
    // Turns aces from 11 to 1 one at a time and stops as soon as the hand fits. Two aces and a
    // nine go from 31 to 21, leaving one ace at 11; AcesTotalMiniValue gives 11 for the same
    // cards.
    for (int aces = AcesCount(self); aces > 0 && total > BestTotal; --aces) {
        total -= AceReduction;
    }
    return total;
}

int HandSystem::AcesTotalMiniValue(const Hand& self)
{
    return FaceSum(self) - AceReduction * AcesCount(self);
}

bool HandSystem::IsBlackJack(const Hand& self)
{
    // A hand marked by a split never qualifies, even with an ace and a ten.
    return !self.IsSplitCards && Count(self) == 2 && TotalValue(self) == BestTotal && AcesCount(self) == 1;
}

bool HandSystem::ContainsEqual(const Hand& self, std::span<const int> cardValues)
{
    return std::ranges::any_of(
        self.Cards, [&](const auto& card) { return std::ranges::count(cardValues, card->value) != 0; });
}

bool HandSystem::ContainsEqualOrHigher(const Hand& self, int cardValue)
{
    return std::ranges::any_of(self.Cards, [&](const auto& card) { return card->value >= cardValue; });
}

void HandSystem::AIUpdateIsHitting(Hand& self)
{
    // An ace and a six total 17, so the dealer stands on them.
    self.IsHitting = TotalValue(self) <= DealerHitsUpTo;
}

}
