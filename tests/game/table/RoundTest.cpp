/*
 * Plays whole rounds of blackjack with a chosen order of cards, and compares cash, dice progress,
 * card positions and the time that each stage takes. Deal puts the cards in the shoe and places
 * the bet, taps play the hand, and the return of the chips marks the end of the round. Some tests
 * publish events directly to reach overlaps that taps would rarely hit. Others stall the clock,
 * leave the table or quit in mid-round, to check that no delayed step acts on a later table and
 * that no money or progress is lost.
 */
#include "app/Steps.h"
#include "engine/scene/SceneGraph.h"
#include "game/GameFixture.h"
#include "table/CardTable.h"
#include "table/deck/CardComponentSystem.h"
#include "table/deck/DeckComponent.h"
#include "table/seat/HandSystem.h"
#include "ui/UIEvent.h"
#include "ui/gameplay/UIGamePlaySystem.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Orvo {

namespace {

using namespace Path;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Each wait of a chain may end up to a frame late.
auto About(int64_t milliseconds)
{
    // About(4000), for example, accepts 3980 to 4150.
    return AllOf(Ge(milliseconds - 20), Le(milliseconds + 150));
}

class RoundTest : public GameFixture {
protected:
    void SetUp() override
    {
        UserInfo record = Veteran();
        record.cash = 100'000;
        Start(record);
        EnterTable();
    }

    // Dice and loose points as one sum, so that a bar which fills up and becomes a die does not
    // look like a loss.
    static int Progress() { return Record().dice * UserInfo::PointsPerDie + Record().dice_prog; }
    // These helpers look the table up on each call, as entering a table again replaces it. A
    // reference from them must not be kept across LeaveTable.
    static Hand& MainHand() { return *CardTable::Instance->mPlayer->handComp; }
    static Hand& DealerHand() { return *CardTable::Instance->mMaster->handComp; }
    static CardComponent& Shoe() { return *DeckComponent::Instance->cardComp; }

    // Returns the time waited. The hand must not already hold more than count cards, since only
    // the exact number ends the wait.
    int64_t WaitForCards(const Hand& hand, size_t count)
    {
        return WaitUntil([&] { return hand.Cards.size() == count; }, "a card");
    }

    std::pair<int, int> Counts()
    {
        const auto state = game->State();
        return {state["entities"], state["objects"]};
    }
};

// One round as it is dealt and tapped, and what must come of it. Cash is the net change over the
// round with the stake included, and progress is counted in points, as by Progress.
struct Round {
    const char* name;
    // Player, dealer, player, dealer, and then as drawn.
    std::vector<int> shoe;
    std::vector<const char*> taps;
    int cash;
    int progress;
    // From the last tap to the next call for bets.
    int64_t milliseconds;
    const char* chip = "btn100";
};

// Most stakes are 100; some rounds use 25 to show the rounding. A blackjack on 25 pays 37, the
// whole part of 37.5. Insurance costs half the stake and pays double: with 25 staked and 12
// insured, a dealer's blackjack leaves -25 + 12 = -13. A dealer's 21 counts the same when it is
// drawn, so it pays the insurance and ties with a blackjack. After a split, 21 in two cards pays
// even money, hence +200 for two hands.
TEST_F(RoundTest, SettlesEachOutcomeOnTime)
{
    // clang-format off
    const Round rounds[] = {
        {"win",                      {10, 10, 10, 9},            {Stand},          +100,  20,  4000},
        {"big win",                  {10, 10, 10, 9},            {Stand},          +1000, 100, 4000, "btn1K"},
        {"push",                     {10, 10, 10, 10},           {Stand},          0,     25,  4000},
        {"loss",                     {10, 10, 8, 9},             {Stand},          -100,  20,  4000},
        {"dealer stands on soft 17", {10, 6, 8, 11},             {Stand},          +100,  20,  4000},
        {"dealer draws and busts",   {10, 2, 3, 10, 4, 10},      {Stand},          +100,  20,  6900},
        {"bust, dealer stays at 12", {10, 2, 6, 10, 10},         {Hit},            -100,  20,  5000},
        {"hit to 21 stands itself",  {10, 10, 6, 10, 5},         {Hit},            +100,  20,  5500},
        {"double",                   {5, 10, 6, 8, 9},           {Double},         +200,  20,  5000},
        {"double and bust",          {10, 10, 6, 8, 9},          {Double},         -200,  20,  5000},
        {"blackjack",                {11, 9, 10, 2},             {},               +37,   103, 8500, "btn25"},
        {"dealer's blackjack",       {10, 10, 9, 11},            {},               -100,  20,  9000},
        {"two blackjacks, ten up",   {11, 10, 10, 11},           {},               0,     25,  9000},
        {"two blackjacks, ace up",   {11, 11, 10, 10},           {Decline},        0,     25,  5000},
        {"blackjack, drawn 21",      {11, 11, 10, 5, 5},         {Decline},        0,     25,  6500},
        {"insured, blackjack",       {10, 11, 9, 10},            {Insure},         -13,   40,  5000, "btn25"},
        {"insured, drawn 21",        {10, 11, 9, 5, 5},          {Insure, Stand},  -50,   40,  5000},
        {"insured in vain",          {10, 11, 10, 8},            {Insure, Stand},  +50,   20,  4000},
        {"split, win and loss",      {8, 10, 8, 8, 11, 2},       {Split, Stand, Stand},   0,    40, 4900},
        {"split, both doubled",      {5, 10, 5, 8, 6, 6, 9, 10}, {Split, Double, Double}, +400, 40, 5900},
        {"split, both bust",         {8, 2, 8, 10, 8, 8, 9, 9},  {Split, Hit, Hit},       -200, 40, 5000},
        {"split, 21 and then a turn", {11, 10, 11, 8, 10, 9},    {Split, Stand},          +200, 40, 4900},
        {"split, two 21s pay even",  {11, 10, 11, 8, 10, 10},    {Split},                 +200, 40, 8900},
    };
    // clang-format on

    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        // A new shoe, so that no round meets the cut card.
        LeaveTable();
        EnterTable();
        // Read before the deal, because the bet leaves the cash at once.
        const int cash = Record().cash;
        const int progress = Progress();

        Deal(round.shoe, {round.chip});
        for (const char* path : round.taps) {
            Tap(path);
        }
        // In rounds without taps the time runs from the deal itself.
        EXPECT_THAT(WaitFor(Chip), About(round.milliseconds));
        // Points may still be running up the bar when the chips come back.
        game->Wait(1000);

        EXPECT_EQ(Record().cash - cash, round.cash);
        EXPECT_EQ(Stored().cash, Record().cash);
        EXPECT_EQ(Progress() - progress, round.progress);
        // Points that fill the bar must have been turned into dice.
        EXPECT_LT(Record().dice_prog, UserInfo::PointsPerDie);
        EXPECT_EQ(Text(Dice), std::to_string(Record().dice));
        EXPECT_FALSE(CanTap(Insure));
        EXPECT_FALSE(CanTap(Hit));
    }
}

TEST_F(RoundTest, DealsInOrderAndLaysOutTheHand)
{
    std::ignore = game->State();
    Deal({11, 7, 6, 10, 2}, {"btn1K", "btn25"});
    // Each wait starts where the last one ended: the four cards arrive after about 1000, 1500,
    // 2000 and 2500 milliseconds, and the buttons after 4000.
    EXPECT_THAT(WaitForCards(MainHand(), 1), About(1000));
    EXPECT_THAT(WaitForCards(DealerHand(), 1), About(500));
    EXPECT_THAT(WaitForCards(MainHand(), 2), About(500));
    EXPECT_THAT(WaitForCards(DealerHand(), 2), About(500));
    EXPECT_THAT(WaitUntil([&] { return game->Get(Hit).shown; }, "the buttons"), About(1500));

    const std::vector<std::string> sounds = game->State()["sounds"];
    EXPECT_EQ(std::ranges::count(sounds, "throw_chips"), 1);
    EXPECT_EQ(std::ranges::count(sounds, "deal_card"), 4);
    // An ace and a 6 count as 7 or 17.
    EXPECT_EQ(MainHand().txtScore->text, "7/17");
    EXPECT_EQ(MainHand().txtBitChip->text, "<color=#FFFF00>Bet:</color><color=#FFFFFF>$1025</color>");
    EXPECT_THAT(HandSystem::GetChips(MainHand()), ElementsAre(1000, 25));
    EXPECT_EQ(DealerHand().Cards[0]->mSprite->sprite, DealerHand().Cards[0]->img);
    // The dealer's second card lies face down and shows its back.
    EXPECT_EQ(DealerHand().Cards[1]->mSprite->sprite, DealerHand().Cards[1]->imgBg);
    EXPECT_FALSE(game->Get(Double).grayed);
    // An ace and a 6 are no pair.
    EXPECT_TRUE(game->Get(Split).grayed);

    Tap(Hit);
    EXPECT_FALSE(CanTap(Hit));
    WaitFor(Hit);
    // Cards lie 0.33 apart around a middle of -0.005, however many there are. The third card
    // therefore shifts the first two.
    const float places[] = {-0.335f, -0.005f, 0.325f};
    for (size_t i = 0; i < std::size(places); ++i) {
        EXPECT_NEAR(MainHand().Cards.at(i)->objCard->localPosition.x, places[i], 1e-4);
    }

    // A greyed button takes the tap and no stake.
    const int cash = Record().cash;
    EXPECT_TRUE(game->Get(Double).grayed);
    Tap(Double);
    Tap(Split);
    EXPECT_EQ(Record().cash, cash);
    EXPECT_EQ(MainHand().Cards.size(), 3);
}

TEST_F(RoundTest, TheCutCardDelaysItsDrawAndTheNextBetReshuffles)
{
    const auto expectFreshShoe = [] {
        std::map<std::string, int> faces;
        for (const Ref<Card>& card : Shoe().mCardsQueue) {
            ++faces[card->objCard->name];
            EXPECT_EQ(card->objCard->Parent(), DeckComponent::Instance->boxRight);
        }
        // Eight decks of 52 make 416 cards, and the cut card is one more. It has a name of its
        // own, so exactly 52 names occur eight times.
        EXPECT_EQ(Shoe().mCardsQueue.size(), 417);
        EXPECT_EQ(std::ranges::count_if(faces, [](const auto& face) { return face.second == 8; }), 52);
        EXPECT_TRUE(CardComponentSystem::IsCardYellow(Shoe(), *Shoe().mCardsQueue.at(337)));
    };
    expectFreshShoe();
    // Leaves one card before the cut card at index 337. The player's first card takes it, and the
    // cut card comes up when the dealer's first is due.
    for (int drawn = 0; drawn < 336; ++drawn) {
        std::ignore = CardComponentSystem::GetDrawCard(Shoe());
    }

    Deal({10, 9, 10, 10});
    // A second later than the usual 1500, which is the time the cut card takes.
    EXPECT_THAT(WaitForCards(DealerHand(), 1), About(2500));
    // The cut card goes to the left box and does not use up a place in the deal, so the dealer
    // still gets the 9.
    EXPECT_EQ(DealerHand().Cards[0]->value, 9);
    EXPECT_EQ(Shoe().mCards[337]->objCard->Parent(), DeckComponent::Instance->boxLeft);
    Tap(Stand);

    // Within a test plain Deal is the fixture's method, so the button needs its namespace.
    Tap(Path::Deal);
    game->Wait(1500);
    expectFreshShoe();
    EXPECT_THAT(WaitForCards(MainHand(), 1), About(500));
}

TEST_F(RoundTest, OverlappingProgressAddsUpExactly)
{
    // Starting at 90 makes the bar overflow into a new die while points are still being added.
    Record().dice_prog = 90;
    const int progress = Progress();
    // The pushed hand's points are still running up the bar when the insurance's arrive.
    Deal({11, 11, 10, 10}, {"btn1K", "btn1K", "btn1K"});
    Tap(Insure);
    WaitFor(Chip);
    game->Wait(3000);
    // Both hands are blackjacks: 25 points for the push and 150 for the insurance.
    EXPECT_EQ(Progress() - progress, 25 + 150);

    // And two awards in one frame.
    Record().dice_prog = 90;
    const int dice = Record().dice;
    Publish(*UserData::Instance, UIEvent::RefreshDiceProgressChange{20});
    Publish(*UserData::Instance, UIEvent::RefreshDiceProgressChange{20});
    EXPECT_THAT(WaitUntil([&] { return Record().dice > dice; }, "a die"), About(200));
    game->Wait(1000);
    // 90 + 20 + 20 = 130, which is one die and 30 points. Neither award may overwrite the other,
    // nor may the full bar pay two dice.
    EXPECT_EQ(Record().dice, dice + 1);
    EXPECT_EQ(Record().dice_prog, 30);
}

TEST_F(RoundTest, ProgressStillToAddIsKeptOnLeavingAndOnQuitting)
{
    Publish(*UserData::Instance, UIEvent::RefreshDiceProgressChange{250});
    // Too short for all 250 points to run up the bar, so leaving has to add the rest.
    game->Wait(500);
    LeaveTable();
    // The veteran's 100 points and the 250 make three dice and 50 points.
    EXPECT_EQ(Progress(), 350);
    EXPECT_EQ(Text("UIHall/dice/txtNum"), "3");

    EnterTable();
    Publish(*UserData::Instance, UIEvent::RefreshDiceProgressChange{160});
    Quit();
    // 350 + 160 = 510, or five dice and 10 points, although the game quits before any frame could
    // add them.
    EXPECT_EQ(Stored().dice, 5);
    EXPECT_EQ(Stored().dice_prog, 10);
}

TEST_F(RoundTest, ARequestForTheButtonsCancelsTheirHiding)
{
    Deal({10, 7, 6, 10});
    WaitFor(Hit);
    // Without IsShow the event asks for hiding, which happens after a delay. The request to show
    // comes 100 milliseconds later, and the longer wait then lets a hiding that was not cancelled
    // take effect.
    Publish(*CardTable::Instance, UIEvent::ShowHideGameBtnsPanel{});
    game->Wait(100);
    Publish(*CardTable::Instance, UIEvent::ShowHideGameBtnsPanel{.IsShow = true, .HandTotalValue = 16});
    game->Wait(1000);
    EXPECT_TRUE(CanTap(Hit));
}

TEST_F(RoundTest, APendingStandNeverReachesTheNextTable)
{
    Deal({11, 9, 10, 2});
    // A blackjack stands by itself after a delay. At this moment that stand is still pending, and
    // the table is left before it comes.
    game->Wait(4200);
    const int cash = Record().cash;
    LeaveTable();
    Tap(StartGame);
    game->Wait(1900);
    // A stand that reached the new table would end the hitting, make the dealer draw or settle a
    // bet.
    EXPECT_TRUE(MainHand().IsHitting);
    EXPECT_TRUE(DealerHand().Cards.empty());
    EXPECT_EQ(Record().cash, cash);
}

TEST_F(RoundTest, SurrenderForfeitsTheStake)
{
    const int cash = Record().cash;
    Deal({10, 7, 6, 10});
    WaitFor(Hit);
    // Sent as an event to the table instead of through a button.
    Publish(*CardTable::Instance, UIEvent::PlayerActionSend{.playerAction = EPlayerAction::Surrender});
    EXPECT_THAT(WaitUntil([] { return MainHand().Cards.empty(); }, "the clearing"), About(2000));
    EXPECT_EQ(MainHand().BitChip, 0);
    // The whole stake of 100 is lost, not half of it.
    EXPECT_EQ(Record().cash, cash - 100);
}

TEST_F(RoundTest, StalledFramesLeaveTheRoundPlayable)
{
    const int cash = Record().cash;
    Deal({10, 7, 10, 10});
    for (int stall = 0; stall < 3; ++stall) {
        game->GetBackend().AdvanceClock(std::chrono::seconds(5));
        game->RunFrame();
    }
    Tap(Stand);
    // The jump falls between the stand and the settling, so one huge frame has to carry the round
    // to its end. The player wins with 20 against 17.
    game->GetBackend().AdvanceClock(std::chrono::hours(48));
    WaitFor(Chip);
    EXPECT_EQ(Record().cash, cash + 100);
}

// The step that follows a stall runs before the tweens have caught up.
TEST_F(RoundTest, StalledFramesLeaveEveryCardInItsPlace)
{
    const auto stall = [&] {
        game->GetBackend().AdvanceClock(std::chrono::seconds(2));
        game->Wait(900);
    };
    // The dealer holds 2 and 3 and draws 4 and 10, which makes 19 with four cards, one for each
    // place below.
    Deal({10, 2, 10, 3, 4, 10});
    Tap(Stand);
    stall();
    const float places[] = {-0.5f, -0.17f, 0.16f, 0.49f};
    for (size_t i = 0; i < std::size(places); ++i) {
        EXPECT_NEAR(DealerHand().Cards.at(i)->objCard->localPosition.x, places[i], 1e-4);
    }

    // The reshuffle takes back cards that are still on their way to the discard box.
    DeckComponent::Instance->IsDrawYellowCard = true;
    // The flag set above asks for the reshuffle that otherwise follows the cut card, without
    // drawing 336 cards first.
    Tap(Path::Deal);
    stall();
    ASSERT_EQ(Shoe().mCardsQueue.size(), 417);
    for (const Ref<Card>& card : Shoe().mCardsQueue) {
        // Compares x and y exactly and leaves out the depth. A tween that still ran after the
        // reshuffle would move a card off the shoe's origin.
        ASSERT_EQ(glm::vec2(card->objCard->localPosition), glm::vec2(0, 0));
    }
}

TEST_F(RoundTest, ARollAndItsLandingRunBesideAHand)
{
    const int cash = Record().cash;
    // Lets the rating prompt come up after the win.
    Record().isRate = false;
    Deal({10, 7, 10, 10});
    Tap(Stand);
    // From node 1, ten steps end on 100 coins. The win's rating prompt opens while the token moves.
    UIGamePlaySystem::coGotoMap(*OpenWindow<UIGamePlay>(), 10).Coroutine();
    Tap("UIMapCoin/btnCollect");
    Tap("UIEvaluate/btnLater");
    EXPECT_THAT(game->Windows(), ElementsAre("UIGamePlay"));
    EXPECT_TRUE(CanTap(Path::Deal));
    // 100 from the hand and 100 from the node: neither may overwrite the other's change.
    EXPECT_EQ(Stored().cash, cash + 100 + 100);
}

TEST_F(RoundTest, NoBetIsTakenBeforeTheTableHasArrived)
{
    UserInfo record = Veteran();
    // With a bet remembered from the last visit, Deal needs no chip to be tapped first, which
    // makes this the earliest bet possible.
    record.betChips = {100};
    Start(record);
    game->GetBackend().AdvanceClock(std::chrono::seconds(5));
    Tap(StartGame);
    Tap(Path::Deal);
    // The stake is counted once, and the round then runs on to the dealer's second card.
    EXPECT_EQ(MainHand().BitChip, 100);
    WaitForCards(DealerHand(), 2);
}

// An insured, split and doubled round, cut short at every point of it.
class InterruptedRoundTest : public RoundTest {
protected:
    // Long enough for the whole round; the leaving test asserts that the chips are back by then.
    static constexpr int64_t RoundMs = 18'000;

    void PlayFor(int64_t milliseconds)
    {
        Deal({8, 11, 8, 5, 3, 10, 10, 5});
        // Taken from the back, so the order is Insure, Split, Double, Stand. Each is tapped once,
        // in the first frame that allows it, and no tap waits, so that the round is cut off at the
        // given time.
        std::vector taps{Stand, Double, Split, Insure};
        for (const int64_t end = game->Time() + milliseconds; game->Time() < end; game->RunFrame()) {
            if (!taps.empty() && CanTap(taps.back())) {
                game->Tap(taps.back());
                taps.pop_back();
            }
        }
    }
};

TEST_F(InterruptedRoundTest, LeavingLeavesNothingBehind)
{
    PlayFor(RoundMs);
    ASSERT_TRUE(CanTap(Chip));
    LeaveTable();
    game->RunFrame();
    // The baseline follows a complete round, so that whatever a round leaves loaded is already
    // counted.
    const auto hall = Counts();

    for (int64_t moment = 0; moment < RoundMs; moment += 350) {
        SCOPED_TRACE(moment);
        EnterTable();
        PlayFor(moment);
        LeaveTable();
        // Read after leaving, with the bets in play already dealt with. From here on no step of
        // the old round may change it.
        const int cash = Record().cash;
        game->Wait(2500);
        EXPECT_EQ(Counts(), hall);
        EXPECT_EQ(Record().cash, cash);
    }
}

TEST_F(InterruptedRoundTest, QuittingSavesTheCash)
{
    for (int64_t moment = 0; moment < RoundMs; moment += 850) {
        SCOPED_TRACE(moment);
        // The first pass uses the table that SetUp entered; later ones use the table entered at
        // the end of the loop.
        PlayFor(moment);
        const int cash = Record().cash;
        // Starts the game again in mid-round without leaving the table, so the cash must already
        // have been stored as it stood.
        Start();
        EXPECT_EQ(Record().cash, cash);
        EnterTable();
    }
}

}

}
