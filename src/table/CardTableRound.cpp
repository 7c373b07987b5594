/*
 * Plays a round of blackjack as a chain of coroutines that pause between steps and stop where the
 * player has to choose. A bet leads to the deal and then to the insurance offer or straight to the
 * check of the dealer's hand, after which AskForAction publishes the choices. The player's action
 * takes the chain up again, through the dealer's turn where one is due, to settlement. A surrender
 * skips both. At the end betting is opened again, and hands and chips are cleared; the steps share
 * their state through the CardTable and its hands.
 */
#include "app/Steps.h"
#include "app/record/UserDataSystem.h"
#include "table/CardTableSystem.h"
#include "table/deck/DeckComponentSystem.h"
#include "table/seat/HandSystem.h"
#include "table/seat/PlayerSystem.h"
#include "ui/UIEvent.h"

#include <ranges>

namespace Orvo {

namespace {

constexpr int64_t BetCallPauseMs = 2000;
constexpr int64_t BeforeDealMs = 1000;
constexpr int64_t DealtCardPauseMs = 500;
constexpr int64_t AfterDealMs = 1000;
constexpr int64_t DrawnCardPauseMs = 1000;
constexpr int64_t BeforeSettlementMs = 1100;

constexpr int SeatCount = 2;
constexpr int OpeningCards = 2 * SeatCount;
constexpr float InsuranceShare = 0.5f;

OrvoTask<Ref<Card>> DrawCard()
{
    return DeckComponentSystem::DrawCard(*DeckComponent::Instance);
}

// The values are read from the current hand at the time of the call, so this has to follow any
// change of cards or of hand.
void AskForAction(CardTable& self)
{
    const Player& player = *self.mPlayer;
    Publish(self, UIEvent::ShowHideGameBtnsPanel{
                      .IsShow = true,
                      .IsUseDouble = PlayerSystem::IsDoubleCurrentHand(player),
                      .IsUseSplit = PlayerSystem::IsSplitCurrentHand(player),
                      .HandTotalValue = PlayerSystem::TotalValueByCurrentHand(player),
                  });
}

void HideActions(CardTable& self)
{
    Publish(self, UIEvent::ShowHideGameBtnsPanel{});
}

// Both callers have the split hand stand first, since the total and the choices are taken from the
// current hand.
void PassTurnToMainHand(CardTable& self)
{
    PlayerSystem::ShowTotalValue(*self.mPlayer);
    AskForAction(self);
}

// A split hand that is bust or doubled does not start the dealer's turn, because the main hand is
// still to be played.
void EndSplitHand(CardTable& self)
{
    PlayerSystem::Stand(*self.mPlayer);
    PassTurnToMainHand(self);
}

void ClearHands(CardTable& self)
{
    PlayerSystem::ClearHand(*self.mMaster);
    PlayerSystem::ClearHand(*self.mPlayer);
}

// The player's bet label is the last of the table's templates to arrive.
bool IsReadyForBets(const CardTable& self)
{
    return self.mPlayer && self.mPlayer->handComp->handChip;
}

// The tutorial calls for its bet itself, and a quick player gets there before the table does.
bool IsTutorialHandUnderWay()
{
    const int step = UserDataSystem::GetGuideId(*UserData::Instance);
    // Both ends count: from ChooseChip up to and including SecondHit, coBitChip leaves the bet
    // panel unpublished.
    return step >= GuideStep::ChooseChip && step <= GuideStep::SecondHit;
}

}

OrvoTask<> CardTableSystem::coBitChip(CardTable& self)
{
    co_await Wait(BetCallPauseMs);
    // One stalled frame can use up the whole pause.
    while (!IsReadyForBets(self)) {
        co_await TimerComponent::Instance->WaitFrameAsync();
    }
    if (!IsTutorialHandUnderWay()) {
        Publish(self, UIEvent::ShowBetPanel{});
    }
}

OrvoTask<> CardTableSystem::PlayerBetChip(CardTable& self, std::vector<int> chips)
{
    ClearHands(self);
    PlayerSystem::BitChipAddByCurrHand(*self.mPlayer, chips);
    // ClearChips sets the flag at the end of a round, so the first bet at a new table goes without
    // a reshuffle.
    if (self.IsEndSettlement) {
        co_await DeckComponentSystem::ReShuffleCards(*DeckComponent::Instance);
    }
    self.IsEndSettlement = false;
    co_await coDealPlayer(self);
}

OrvoTask<> CardTableSystem::coDealPlayer(CardTable& self)
{
    co_await Wait(BeforeDealMs);
    // The count goes up only when a card came, so an empty draw is repeated after the pause.
    // Counts 0, 1, 2 and 3 go to seats 0, 1, 0 and 1, which gives each seat two cards.
    for (int dealt = 0; dealt < OpeningCards;) {
        if (const Ref<Card> card = co_await DrawCard()) {
            PlayerSystem::AddCard(*GetPlayerBySeatIndex(self, dealt % SeatCount), card);
            ++dealt;
        }
        co_await Wait(DealtCardPauseMs);
    }

    co_await Wait(AfterDealMs);
    PlayerSystem::ShowTotalValue(*self.mPlayer);
    co_await coShowHideBuyInsured(self);
}

OrvoTask<> CardTableSystem::coShowHideBuyInsured(CardTable& self)
{
    // With an ace the chain stops at the offer, and coPlayerBuyInsurance takes it up again once
    // the player has answered.
    if (PlayerSystem::IsAceFirstCardByCurrentHand(*self.mMaster)) {
        // Cut down to a whole number: a bet of 25 gives 12.5 and is offered at 12.
        const int price =
            static_cast<int>(static_cast<float>(GetPlayerBetChipByCurrHand(self)) * InsuranceShare);
        Publish(self, UIEvent::ShowHideBuyInsured{.IsShow = true, .BuyInsuredChipNum = price});
    } else {
        co_await coCheckMasterIsBlackJack(self);
    }
}

OrvoTask<> CardTableSystem::coPlayerBuyInsurance(CardTable& self, bool isBuy, int chipNum)
{
    if (isBuy) {
        PlayerSystem::BuyInsureChipByCurrHand(*self.mPlayer, chipNum);
    }
    // Bought or declined, the round goes on with the same check.
    co_await coCheckMasterIsBlackJack(self);
}

OrvoTask<> CardTableSystem::coCheckMasterIsBlackJack(CardTable& self)
{
    Hand& dealer = PlayerSystem::GetCurrentHand(*self.mMaster);
    co_await HandSystem::coCheckBlackJackTween(dealer);
    if (HandSystem::IsBlackJack(dealer)) {
        // A dealer's blackjack leaves the player nothing to choose, so the hand stands at once and
        // the totals decide.
        co_await coPlayerStand(self);
    } else {
        AskForAction(self);
    }
}

OrvoTask<> CardTableSystem::PlayerBetChipSplit(CardTable& self, std::vector<int> chips)
{
    co_await PlayerSystem::Split(*self.mPlayer, std::move(chips));
    AskForAction(self);
}

OrvoTask<> CardTableSystem::coPlayerHitCard(CardTable& self)
{
    Player& player = *self.mPlayer;
    PlayerSystem::HideTotalValue(player);
    // Keeps the hand that took the card, because its type decides below how a bust goes on.
    Hand& hand = PlayerSystem::AddCard(player, co_await DrawCard());
    co_await Wait(DrawnCardPauseMs);
    PlayerSystem::ShowTotalValue(player);

    if (!PlayerSystem::IsBushByCurrentHand(player)) {
        AskForAction(self);
        co_return;
    }

    co_await HandSystem::coTweenBust(hand);
    if (hand.handType == EHandType::Split) {
        EndSplitHand(self);
    } else {
        HideActions(self);
        // The dealer's turn follows even a bust, since a split hand played earlier may still be in
        // the game. If all hands are bust, the dealer draws nothing.
        coHitAndStandMaster(self).Coroutine();
    }
}

OrvoTask<> CardTableSystem::coPlayerStand(CardTable& self)
{
    // Returns the hand that has just stood. After a split hand the turn passes to the main one,
    // and the dealer has to wait.
    const Hand& hand = PlayerSystem::Stand(*self.mPlayer);
    if (hand.handType == EHandType::Split) {
        PassTurnToMainHand(self);
        co_return;
    }

    // A blackjack wins outright, unless the dealer shows an ace or has one too: then the totals decide.
    Hand& dealer = *self.mMaster->handComp;
    if (HandSystem::IsBlackJack(hand) && !HandSystem::IsAceByFirstCard(dealer) &&
        !HandSystem::IsBlackJack(dealer)) {
        HandSystem::ShowAllCard(dealer);
        co_await coSettlement(self, true);
    } else {
        coHitAndStandMaster(self).Coroutine();
    }
}

OrvoTask<> CardTableSystem::coPlayerDouble(CardTable& self)
{
    Player& player = *self.mPlayer;
    Hand& hand = PlayerSystem::GetCurrentHand(player);
    PlayerSystem::HideTotalValue(player);
    HandSystem::AddCard(hand, co_await DrawCard());
    // Puts the hand's own chips on it once more: a hand with two chips gets the same two again.
    // This must come before EndSplitHand, as the chips go to the current hand.
    PlayerSystem::BitChipAddByCurrHand(player, HandSystem::GetChips(hand));
    co_await Wait(DrawnCardPauseMs);
    PlayerSystem::ShowTotalValue(player);

    if (PlayerSystem::IsBushByCurrentHand(player)) {
        co_await HandSystem::coTweenBust(hand);
    }

    if (hand.handType == EHandType::Split) {
        EndSplitHand(self);
    } else {
        // A doubled hand gets a single card, so the main hand is closed here; a split hand is
        // closed by the Stand in EndSplitHand.
        hand.IsHitting = false;
        HideActions(self);
        co_await coHitAndStandMaster(self);
    }
}

OrvoTask<> CardTableSystem::coPlayerSurrender(CardTable& self)
{
    // The round ends without the dealer's turn or a settlement, but is cleared away by the same
    // two steps as after coSettlement.
    co_await PlayerSystem::Surrender(*self.mPlayer);
    co_await coNextRound(self);
    co_await ClearChips(self);
}

OrvoTask<> CardTableSystem::coHitAndStandMaster(CardTable& self)
{
    // Taken once before the loop, as the dealer's turn does not add to the player's hands.
    const bool isAllBush = PlayerSystem::IsBushAllHand(*self.mPlayer);
    Player& master = *self.mMaster;
    Hand& dealer = *master.handComp;
    HandSystem::ShowAllCard(dealer);

    // Nothing in this loop clears IsHitting itself: it relies on AddCard for that and looks at the
    // flag again after each card.
    while (dealer.IsHitting && !isAllBush) {
        PlayerSystem::AddCard(master, co_await DrawCard());
        co_await Wait(DrawnCardPauseMs);
        if (!dealer.IsHitting) {
            PlayerSystem::ShowTotalValue(master);
        }
    }
    PlayerSystem::ShowTotalValue(master);

    if (PlayerSystem::IsBushByCurrentHand(master)) {
        co_await HandSystem::coTweenBust(dealer);
    }
    co_await coSettlement(self, false);
}

OrvoTask<> CardTableSystem::coSettlement(CardTable& self, bool isBlackJack)
{
    co_await Wait(BeforeSettlementMs);
    Publish(self, UIEvent::ShowHideBetTotalAmount{.IsShow = false});

    // Zero takes the place of the dealer's total when a blackjack wins outright, so the dealer's
    // cards do not enter into the settlement.
    const int masterTotalValue = isBlackJack ? 0 : HandSystem::TotalValue(*self.mMaster->handComp);
    co_await PlayerSystem::Settlement(*self.mPlayer, masterTotalValue);
    co_await coNextRound(self);
    co_await ClearChips(self);
}

OrvoTask<> CardTableSystem::coNextRound(CardTable& self)
{
    // The cards stay on the table through the pause in here and are cleared after it.
    co_await coBitChip(self);
    ClearHands(self);
}

OrvoTask<> CardTableSystem::ClearChips(CardTable& self)
{
    // Goes from last to first, so that a chip leaving the list would not shift those still to be
    // visited.
    for (const Handle<SceneObject>& chip : std::views::reverse(self.chipRoot->Children())) {
        chip->Destroy();
    }
    Publish(self, UIEvent::ShowHideBetTotalAmount{.IsShow = false});
    self.IsEndSettlement = true;
    co_return;
}

}
