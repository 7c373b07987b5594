/*
 * Runs one seat by passing each request to the hand it concerns. Most calls go through
 * GetCurrentHand, which picks the split hand until that stops hitting and the main hand after
 * that, so clearing IsHitting is what moves play on. coSplit creates the second hand and
 * ClearSplit takes it away again, while settlement and surrender visit both hands in turn.
 */
#include "table/seat/PlayerSystem.h"

#include "app/Saturate.h"
#include "app/Steps.h"
#include "table/deck/DeckComponentSystem.h"
#include "table/seat/HandSystem.h"

namespace Orvo {

namespace {

constexpr float SplitHandOffset = 1.8f;
constexpr int64_t SplitPauseMs = 1000;

bool IsBust(const Hand& hand)
{
    return HandSystem::TotalValue(hand) > BestTotal;
}

}

void PlayerSystem::Awake(Player& self, Handle<SceneObject> seat, EPlayerIdentity identity)
{
    self.PlayerIdentity = identity;
    if (!self.playerRoot) {
        self.playerRoot = std::move(seat);
    }
    // The new hand's Awake places its handRoot under playerRoot, so the seat has to be stored
    // first.
    self.handComp = self.AddChild<Hand>(EHandType::Main);
}

bool PlayerSystem::IsSplit(const Player& self)
{
    return static_cast<bool>(self.splitComp);
}

Hand& PlayerSystem::GetCurrentHand(const Player& self)
{
    // Falls back to the main hand even when that one has stood too, so the result says nothing
    // about whether the seat still has a move.
    return IsSplit(self) && self.splitComp->IsHitting ? *self.splitComp : *self.handComp;
}

int PlayerSystem::GetBetChipByCurrHand(const Player& self)
{
    return GetCurrentHand(self).BitChip;
}

int PlayerSystem::GetBetChipAll(const Player& self)
{
    return SaturatingAdd(self.handComp->BitChip, IsSplit(self) ? self.splitComp->BitChip : 0);
}

void PlayerSystem::BitChipAddByCurrHand(Player& self, std::span<const int> chips)
{
    for (const int chip : chips) {
        HandSystem::BitChipAdd(GetCurrentHand(self), chip);
    }
}

void PlayerSystem::BuyInsureChipByCurrHand(Player& self, int num)
{
    HandSystem::BuyInsureChipAdd(GetCurrentHand(self), num);
}

int PlayerSystem::TotalValueByCurrentHand(const Player& self)
{
    return HandSystem::TotalValue(GetCurrentHand(self));
}

bool PlayerSystem::IsAceFirstCardByCurrentHand(const Player& self)
{
    return HandSystem::IsAceByFirstCard(GetCurrentHand(self));
}

bool PlayerSystem::IsDoubleCurrentHand(const Player& self)
{
    return HandSystem::IsDouble(GetCurrentHand(self));
}

bool PlayerSystem::IsSplitCurrentHand(const Player& self)
{
    return !IsSplit(self) && HandSystem::IsSplit(*self.handComp);
}

bool PlayerSystem::IsBushByCurrentHand(const Player& self)
{
    return IsBust(GetCurrentHand(self));
}

bool PlayerSystem::IsBushAllHand(const Player& self)
{
    // One hand at 21 or less is enough to make this false; without a split only the main hand
    // counts.
    return IsBust(*self.handComp) && (!IsSplit(self) || IsBust(*self.splitComp));
}

Hand& PlayerSystem::AddCard(Player& self, const Ref<Card>& card)
{
    Hand& hand = GetCurrentHand(self);
    HandSystem::AddCard(hand, card);
    if (self.PlayerIdentity == EPlayerIdentity::Player) {
        // A player's hand stays open whatever its total, and Stand closes it. The dealer's closes
        // by itself at 17 or more.
        hand.IsHitting = true;
    } else {
        HandSystem::AIUpdateIsHitting(hand);
    }
    return hand;
}

Hand& PlayerSystem::Stand(Player& self)
{
    // Fetched once and kept: after IsHitting is cleared, GetCurrentHand may already name the main
    // hand, and the score would go to the wrong one.
    Hand& hand = GetCurrentHand(self);
    hand.IsHitting = false;
    HandSystem::ShowTotalValue(hand);
    return hand;
}

void PlayerSystem::ShowTotalValue(Player& self)
{
    HandSystem::ShowTotalValue(GetCurrentHand(self));
}

void PlayerSystem::HideTotalValue(Player& self)
{
    HandSystem::HideTotalValue(GetCurrentHand(self));
}

OrvoTask<> PlayerSystem::Split(Player& self, std::vector<int> chips)
{
    // A second request in the same round does nothing, and its chips are dropped.
    if (!IsSplit(self)) {
        co_await coSplit(self, std::move(chips));
    }
}

OrvoTask<> PlayerSystem::coSplit(Player& self, std::vector<int> chips)
{
    Hand& main = *self.handComp;
    HandSystem::HideTotalValue(main);
    HandSystem::SplitTween(main, SplitHandOffset);

    // From here on the seat counts as split, and the new hand is current because its Awake sets
    // IsHitting. The chips added below reach the right hand only for that reason.
    self.splitComp = self.AddChild<Hand>(EHandType::Split);
    // Keeps hold of the hand through the pauses, even if self.splitComp is reset meanwhile.
    const Ref<Hand> split = self.splitComp;
    HandSystem::SplitTween(*split, -SplitHandOffset);
    HandSystem::AddCard(*split, HandSystem::GetSplitCard(main));
    // GetSplitCard has marked only the main hand. Without this an ace and a ten here would pass as
    // a blackjack.
    split->IsSplitCards = true;
    BitChipAddByCurrHand(self, chips);

    co_await Wait(SplitPauseMs);
    // Each hand is named directly, since PlayerSystem::AddCard would give both cards to the split
    // hand while it is hitting. The main hand's score, hidden at the start, is not shown again
    // here.
    HandSystem::AddCard(*split, co_await DeckComponentSystem::DrawCard(*DeckComponent::Instance));
    co_await Wait(SplitPauseMs);
    HandSystem::AddCard(main, co_await DeckComponentSystem::DrawCard(*DeckComponent::Instance));
    co_await Wait(SplitPauseMs);
    HandSystem::ShowTotalValue(*split);
}

OrvoTask<> PlayerSystem::Settlement(Player& self, int masterTotalValue)
{
    if (IsSplit(self)) {
        co_await HandSystem::SettlementBitChip(*self.splitComp, masterTotalValue);
    }
    co_await HandSystem::SettlementBitChip(*self.handComp, masterTotalValue);
}

OrvoTask<> PlayerSystem::Surrender(Player& self)
{
    if (IsSplit(self)) {
        co_await HandSystem::Surrender(*self.splitComp);
    }
    co_await HandSystem::Surrender(*self.handComp);
}

void PlayerSystem::ClearSplit(Player& self)
{
    if (IsSplit(self)) {
        // The id is read from splitComp, so the reference is cleared only after the removal. The
        // main hand then slides back from SplitHandOffset to the middle.
        self.RemoveChild(self.splitComp->Id);
        self.splitComp = nullptr;
        HandSystem::SplitTween(*self.handComp, 0);
    }
}

void PlayerSystem::ClearHand(Player& self)
{
    ClearSplit(self);
    HandSystem::Clear(*self.handComp);
}

void PlayerSystem::LeaveTable(Player& self)
{
    ClearHand(self);
}

}
