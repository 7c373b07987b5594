/*
 * Plays blackjack from a fixed shoe and works out what the round pays. The constructor deals, and
 * each decision runs on through OfferActions, Stand and PlayDealer until a choice is open or the
 * stage is Over, after which Payments gives the result. splitInPlay_ picks the hand that decisions
 * act on, and the split hand is played before the main one. The order of draws matters, since one
 * card taken too early or too late shifts all that follow.
 */
#include "soak/model/Round.h"

#include <algorithm>
#include <numeric>

namespace Orvo {

namespace {

constexpr int Ace = 11;
constexpr int Best = 21;
constexpr int DealerStandsOn = 17;

constexpr int LeastPoints = 20;
constexpr int PushPoints = 25;
constexpr int BlackjackPoints = 100;
constexpr int WinningsPerPoint = 10;

// Counts every ace as 1, then raises one of them to 11 if that fits: {11, 11, 9} sums to 31, is 11
// with low aces, and ends as 21.
int Total(const std::vector<int>& hand)
{
    const auto aces = static_cast<int>(std::ranges::count(hand, Ace));
    const int low = std::accumulate(hand.begin(), hand.end(), 0) - aces * (Ace - 1);
    return aces > 0 && low + Ace - 1 <= Best ? low + Ace - 1 : low;
}

// Divisions round down: a blackjack on 25 wins 37, so it returns 62 in cash and 3 + 100 points. A
// plain win of 5 comes to 0 points and is lifted to 20.
Round::Payment Win(int stake, bool isBlackjack)
{
    const int winnings = isBlackjack ? stake + stake / 2 : stake;
    const int points = winnings / WinningsPerPoint + (isBlackjack ? BlackjackPoints : 0);
    return {stake + winnings, std::max(points, LeastPoints)};
}

}

Round::Round(int stake, std::deque<int> shoe) : shoe_(std::move(shoe)), stake_(stake), mainStake_(stake)
{
    for (std::vector<int>* hand : {&cards_.main, &cards_.dealer, &cards_.main, &cards_.dealer}) {
        Draw(*hand);
    }
    if (cards_.dealer.front() != Ace) {
        Insure(false);
    }
}

bool Round::CanDouble() const
{
    return (splitInPlay_ ? cards_.split : cards_.main).size() == 2;
}

bool Round::CanSplit() const
{
    return cards_.split.empty() && cards_.main.size() == 2 && cards_.main[0] == cards_.main[1];
}

void Round::Insure(bool buys)
{
    insurance_ = buys ? InsurancePrice() : 0;
    if (Total(cards_.dealer) == Best) {
        stage_ = Stage::Over;
    } else {
        OfferActions();
    }
}

void Round::Hit()
{
    Draw(HandInPlay());
    OfferActions();
}

void Round::Stand()
{
    if (splitInPlay_) {
        splitInPlay_ = false;
        OfferActions();
    } else {
        PlayDealer();
    }
}

void Round::Double()
{
    (splitInPlay_ ? splitStake_ : mainStake_) += stake_;
    Draw(HandInPlay());
    Stand();
}

void Round::Split()
{
    cards_.split = {cards_.main.back()};
    cards_.main.pop_back();
    splitStake_ = stake_;
    splitInPlay_ = true;
    Draw(cards_.split);
    Draw(cards_.main);
    OfferActions();
}

std::vector<Round::Payment> Round::Payments() const
{
    std::vector<Payment> payments;
    if (!cards_.split.empty()) {
        payments.push_back(Settle(cards_.split, splitStake_));
    }
    payments.push_back(Settle(cards_.main, mainStake_));
    if (insurance_ > 0 && Total(cards_.dealer) == Best) {
        payments.push_back(Win(insurance_, false));
    }
    return payments;
}

// at() throws on an empty shoe, where pop_front() alone would be undefined.
void Round::Draw(std::vector<int>& hand)
{
    hand.push_back(shoe_.at(0));
    shoe_.pop_front();
}

bool Round::HasBlackjack() const
{
    return cards_.split.empty() && cards_.main.size() == 2 && Total(cards_.main) == Best;
}

Round::Payment Round::Settle(const std::vector<int>& hand, int stake) const
{
    const int total = Total(hand);
    const int dealer = Total(cards_.dealer);
    // Tested first because a bust hand loses even to a bust dealer. Past this point, a dealer over
    // 21 means a win.
    if (total > Best || (dealer <= Best && dealer > total)) {
        return {0, LeastPoints};
    }
    return dealer == total ? Payment{stake, PushPoints} : Win(stake, HasBlackjack());
}

void Round::OfferActions()
{
    stage_ = Stage::Action;
    if (Total(HandInPlay()) >= Best) {
        Stand();
    }
}

void Round::PlayDealer()
{
    stage_ = Stage::Over;
    const bool allBust = Total(cards_.main) > Best && (cards_.split.empty() || Total(cards_.split) > Best);
    // The dealer then draws nothing, since a drawn 21 would turn the blackjack into a push.
    const bool winsOutright = HasBlackjack() && cards_.dealer.front() != Ace;
    while (!allBust && !winsOutright && Total(cards_.dealer) < DealerStandsOn) {
        Draw(cards_.dealer);
    }
}

}
