/*
 * Keeps its own books of what the player should own and holds the game's record against them.
 * OnClick books what a click costs or brings by the rules, and Audit follows the table, the dice
 * and the landings before it compares. OnClick audits first, so each click is judged on settled
 * books. What belongs to one stay at the table is in visit_, which starts afresh with each new
 * table window.
 */
#include "soak/model/Referee.h"

#include "app/DataMgr.h"
#include "app/config/Tables.h"
#include "app/record/GuideStep.h"
#include "app/record/UserData.h"
#include "engine/scene/attachments/Animator.h"
#include "soak/Require.h"
#include "table/CardTable.h"
#include "table/deck/CardComponent.h"
#include "table/deck/DeckComponent.h"
#include "ui/gameplay/UIGamePlay.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

namespace Orvo {

namespace {

constexpr Holdings NewPlayer{.cash = 2000, .points = UserInfo::PointsPerDie};
constexpr int NodeCount = 50;

const UserInfo& Record()
{
    return UserData::Instance->userInfo;
}

bool InTutorial()
{
    return Record().guide_id != GuideStep::Finished;
}

// A hand that does not exist gives an empty list, which is how an unsplit round compares equal.
std::vector<int> Values(const Ref<Hand>& hand)
{
    std::vector<int> values;
    for (size_t index = 0; hand && index < hand->Cards.size(); ++index) {
        values.push_back(hand->Cards[index]->value);
    }
    return values;
}

// Compares values in their order, not suits. The rules must have reached the same point as the
// table, so it is called before a decision and when a payment arrives.
void RequireOnTable(const Round::Cards& rules)
{
    const CardTable& table = *CardTable::Instance;
    const Round::Cards cards{Values(table.mMaster->handComp), Values(table.mPlayer->handComp),
                             Values(table.mPlayer->splitComp)};
    Require(cards == rules, "the table shows {} against {} and {}, where the rules give {} against {} and {}",
            cards.dealer, cards.main, cards.split, rules.dealer, rules.main, rules.split);
}

// The card that has just been drawn, and those behind it without the cut card.
std::deque<int> ShoeFrom(const Card& first)
{
    // The first card has already left the queue. With 10 drawn and 5, 0, 9 queued, the shoe is 10,
    // 5, 9; the 0 is the cut card.
    std::deque<int> values{first.value};
    for (const Ref<Card>& card : DeckComponent::Instance->cardComp->mCardsQueue) {
        if (card->value != 0) {
            values.push_back(card->value);
        }
    }
    return values;
}

int AmountShown(const TextField& field)
{
    std::string digits = field.Text();
    // Drops separators and signs, so 1,500 reads as 1500. A text without digits makes stoi throw.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return std::stoi(digits);
}

int Face(const SceneObject& die)
{
    // The name of the animation's state ends in the face: a final 4 gives 4.
    return die.Get<Animator>().State().back() - '0';
}

const Widget& WindowOf(const Widget& widget)
{
    // Climbs until the parent has no parent, which makes it the child of the root. The root itself
    // must not be passed.
    return widget.Parent()->Parent() ? WindowOf(*widget.Parent()) : widget;
}

// The row of the shop's table that has the place among its kind that this item has in its list.
const ShopConfig& PackOf(const Widget& item)
{
    const Panel& list = *item.Parent();
    const ShopProductType kind = list.name == "coinList" ? ShopProductType::Coin : ShopProductType::Dice;
    int place = 0;
    for (const ShopConfig& row : DataMgr::tables->TbShopConfig.DataList()) {
        // The place advances on rows of the right kind alone, because && skips the rest for
        // others. In a table of coin, dice, coin, the last row is matched with child 1 of the coin
        // list.
        if (row.product_type == static_cast<int>(kind) && &list.ChildAt(place++) == &item) {
            return row;
        }
    }
    throw Exception("the shop sells a pack that its table does not have");
}

// Books payments that are due, in their order, until the books have caught up with the game.
void CatchUp(int64_t& booked, int64_t actual, std::deque<int>& due)
{
    // From 100 toward 150 with 50 and 75 due, it books the 50 and keeps the 75. With 80 due it
    // would go to 180, and the comparison in Audit would fail.
    while (booked < actual && !due.empty()) {
        booked += due.front();
        due.pop_front();
    }
}

}

Referee::Referee(const std::optional<UserInfo>& stored, Tally& tally)
    : tally_(tally),
      books_(stored ? Holdings::Of(*stored) : NewPlayer),
      boughtOffer_(stored && stored->first_pay)
{
    if (stored && stored->guide_id != GuideStep::Finished) {
        // A player still in the tutorial starts with at least its stake, whatever the record
        // holds.
        books_.cash = std::max<int64_t>(books_.cash, Tutorial::Stake);
    }
}

void Referee::OnClick(const Widget& target)
{
    // An earlier click of this frame may have changed things.
    Audit();
    ++tally_.clicks;

    const std::string& window = WindowOf(target).name;
    if (window == "UIGamePlay") {
        ClickTable(*OpenWindow<UIGamePlay>(), target.name);
    } else if (window == "UIMapCoin") {
        ClickCoinLanding(target.name);
    } else if (window == "UIShop" && target.name == "btnBuy") {
        ClickBuy(target);
    } else if (window == "UIFirstPay" && target.name == "btnBuy") {
        // Marks the offer as bought in the same step that checks it.
        Require(!std::exchange(boughtOffer_, true), "the first purchase is on offer a second time");
        const ShopConfig& offer = DataMgr::tables->TbShopConfig.Get(ShopConfig::FirstOfferId);
        books_.cash += offer.product_num;
        books_.points += int64_t{offer.product_dice} * UserInfo::PointsPerDie;
    }
}

// Books nothing when the cash falls short: 500 against a price of 600 stays 500 and gives false.
// The game must then leave the record alone too, or the next audit fails.
bool Referee::Spend(int64_t price)
{
    const bool affords = books_.cash >= price;
    books_.cash -= affords ? price : 0;
    return affords;
}

void Referee::ClickTable(const UIGamePlay& window, std::string_view button)
{
    constexpr std::string_view Decisions[] = {"btnHit",   "btnStand", "btnDouble",
                                              "btnSplit", "btnBuy",   "btnCancel"};
    if (std::ranges::count(Decisions, button) != 0) {
        ClickDecision(button);
    } else if (button == "btn_deal") {
        Require(!visit_.stake, "Deal can be pressed during a round");
        // A stake marks the round as begun. The Round itself waits for the first card, in
        // FollowRound.
        if (const int stake = AmountShown(*window.txtBetTotalAmount); Spend(stake)) {
            // Without enough cash the stake stays empty, and no round is expected.
            visit_.stake = stake;
        }
    } else if (button == "btnDice" && !visit_.isRolling && !InTutorial() && Record().dice > 0 &&
               window.diceRoot) {
        Require(visit_.landing == nullptr, "a roll can start before the last one's landing is settled");
        // The die is paid for at the click, but its faces are read in the next audit.
        books_.points -= UserInfo::PointsPerDie;
        visit_.isRolling = visit_.facesUnread = true;
        ++tally_.rolls;
    }
}

void Referee::ClickDecision(std::string_view button)
{
    const bool answersInsurance = button == "btnBuy" || button == "btnCancel";
    // The insurance buttons belong to one stage and the rest to the other, so a button that works
    // at the wrong time is caught here.
    const Round::Stage stage = answersInsurance ? Round::Stage::Insurance : Round::Stage::Action;
    if (!visit_.round || visit_.round->GetStage() != stage) {
        throw Exception(fmt::format("{} can be pressed when the rules ask for no such decision", button));
    }
    Round& round = *visit_.round;
    RequireOnTable(round.GetCards());

    if (button == "btnHit") {
        round.Hit();
    } else if (InTutorial()) {
        return;
    } else if (button == "btnStand") {
        // Of the conditions below, Spend comes last because it takes the money: a double or split
        // that the rules forbid must cost nothing.
        round.Stand();
    } else if (button == "btnDouble" && round.CanDouble() && Spend(round.Stake())) {
        round.Double();
        ++tally_.doubles;
    } else if (button == "btnSplit" && round.CanSplit() && Spend(round.Stake())) {
        round.Split();
        ++tally_.splits;
    } else if (button == "btnBuy" && Spend(round.InsurancePrice())) {
        round.Insure(true);
        ++tally_.insurances;
    } else if (button == "btnCancel") {
        round.Insure(false);
    }
}

void Referee::ClickBuy(const Widget& button)
{
    const ShopConfig& pack = PackOf(*button.Parent());
    // Coins are added at no cost to the books, while dice are paid for with cash.
    if (pack.product_type == static_cast<int>(ShopProductType::Coin)) {
        books_.cash += pack.product_num;
    } else if (Spend(static_cast<int64_t>(pack.price_num))) {
        books_.points += int64_t{pack.product_num} * UserInfo::PointsPerDie;
    }
    ++tally_.purchases;
}

void Referee::ClickCoinLanding(std::string_view button)
{
    const MapNode* node = visit_.landing;
    if (node == nullptr || node->item_id != MapNode::CoinItem) {
        throw Exception("a coin landing is open that no roll led to");
    }
    // A gain is taken with its button and a loss by a click on the background. Other clicks leave
    // the landing open.
    if (button == (node->item_value > 0 ? "btnCollect" : "bg")) {
        // A loss stops at zero: 300 with a loss of 500 leaves 0.
        books_.cash = std::max<int64_t>(0, books_.cash + node->item_value);
        visit_.landing = nullptr;
    }
}

// The order matters: FollowRound lists the payments that CollectPayments books, and the pieces
// come last, before everything is compared.
void Referee::Audit()
{
    Holdings actual = Holdings::Of(Record());
    const Ref<UIGamePlay> window = OpenWindow<UIGamePlay>();
    // No window counts as id 0, so leaving the table also drops the round and the roll that were
    // followed there.
    if (const int64_t id = window ? window->InstanceId() : 0; id != visit_.windowId) {
        visit_ = {.windowId = id};
    }
    if (window) {
        // Points that the window still holds back are not in the record yet, but the books have
        // them.
        actual.points += window->pendingProgress;
        FollowRound(*window);
        FollowRoll(*window);
        CollectPayments(actual);
    }
    FollowPieces(actual);

    if (actual != books_) {
        throw Exception(
            fmt::format("the record has {}, where the rules give {}", actual.ToString(), books_.ToString()));
    }
}

void Referee::FollowRound(const UIGamePlay& window)
{
    // Updated before the early return, so that it is right in the first audit after Deal. By then
    // the panel must be hidden, or the check below fails.
    const bool calledBefore = std::exchange(visit_.callsForBets, window.betPanel->visible);
    if (!visit_.stake) {
        return;
    }
    if (visit_.callsForBets) {
        Require(!calledBefore && visit_.isSettling, "the table calls for bets in the middle of a round");
        // All that the rules owe must have been seen in the record before the next bets.
        Require(visit_.cashDue.empty() && visit_.pointsDue.empty(),
                "the round is over with cash {} and points {} unpaid", visit_.cashDue, visit_.pointsDue);
        visit_.stake.reset();
        visit_.round.reset();
        visit_.isSettling = false;
        ++tally_.hands;
        return;
    }

    if (!visit_.round) {
        const Hand& hand = *CardTable::Instance->mPlayer->handComp;
        if (hand.Cards.empty()) {
            return;
        }
        // This must happen before a second card is drawn, since the shoe is this card and what is
        // still in the queue.
        visit_.round.emplace(*visit_.stake, ShoeFrom(*hand.Cards.front()));
    }
    // The flag is set as it is read, so the payments are listed once.
    if (visit_.round->GetStage() == Round::Stage::Over && !std::exchange(visit_.isSettling, true)) {
        for (const Round::Payment& payment : visit_.round->Payments()) {
            // A payment without cash is not listed: CatchUp stops once the sums are equal, so a
            // zero at the end would stay unpaid for ever.
            if (payment.cash > 0) {
                visit_.cashDue.push_back(payment.cash);
            }
            visit_.pointsDue.push_back(payment.points);
        }
    }
}

void Referee::CollectPayments(const Holdings& actual)
{
    // The game pays over several frames, so the books take just as much as the record already
    // shows. A wrong amount stays different and fails in Audit.
    if (visit_.round && visit_.isSettling && actual != books_) {
        const Holdings before = books_;
        CatchUp(books_.cash, actual.cash, visit_.cashDue);
        CatchUp(books_.points, actual.points, visit_.pointsDue);
        if (books_ != before) {
            // A payment has come in, so the cards must now lie as the rules ended the round.
            RequireOnTable(visit_.round->GetCards());
        }
    }
}

void Referee::FollowRoll(const UIGamePlay& window)
{
    if (std::exchange(visit_.facesUnread, false)) {
        Require(window.IsPlayingDice, "the dice did not roll");
        // The nodes form a ring from 1 to 50, and the shift by one keeps 50 from becoming 0. From
        // 48, a 3 and a 4 lead to (48 + 7 - 1) % 50 + 1 = 5.
        visit_.node = (visit_.node + Face(*window.objDice1) + Face(*window.objDice2) - 1) % NodeCount + 1;
        const MapNode& node = DataMgr::tables->TbMapNode.Get(visit_.node);
        const bool findsNothingToTake =
            node.item_id == MapNode::PuzzleItem && node.item_value < 0 && books_.Losable().none();
        // A node with nothing to settle leaves no landing, which would otherwise block the next
        // roll in ClickTable.
        visit_.landing = node.item_id == 0 || findsNothingToTake ? nullptr : &node;
    }
    if (visit_.isRolling && !window.IsPlayingDice) {
        visit_.isRolling = false;
        // Both boards show the token and must agree with the dice once these have stopped.
        for (const auto& board : {window.mMapComponent, window.mMapBigComponent}) {
            Require(board->localMapId == visit_.node, "a token is on node {}, where the dice lead to {}",
                    board->localMapId, visit_.node);
        }
    }
}

void Referee::FollowPieces(const Holdings& actual)
{
    if (InTutorial() && Record().guide_id >= GuideStep::OpenCollection) {
        // The tutorial gives the whole first picture. Adding it again in later audits changes
        // nothing.
        books_.pieces |= Holdings::PiecesOf(0);
    }

    // Acts in the one audit that first sees the window open, not in those while it stays open.
    const bool showedPiece =
        std::exchange(visit_.showsPiece, UIManage::Instance->dicShowWindows.contains(WindowId::UIMapAtlas));
    if (showedPiece || !visit_.showsPiece) {
        return;
    }
    // Taken and cleared together, which settles the landing and permits the next roll.
    const MapNode* node = std::exchange(visit_.landing, nullptr);
    if (node == nullptr || node->item_id != MapNode::PuzzleItem) {
        throw Exception("a piece landing is open that no roll led to");
    }

    // Which piece it is, is the one thing left to chance.
    const Holdings::Pieces candidates = node->item_value > 0 ? books_.Winnable() : books_.Losable();
    // The exclusive or marks pieces gained and lost alike.
    const Holdings::Pieces changed = actual.pieces ^ books_.pieces;
    // Exactly one piece must change when there are candidates, and none when there are none.
    Require(changed.count() == (candidates.any() ? 1 : 0) && (changed & ~candidates).none(),
            "the landing on node {} changed {} pieces, {} of them among the {} that it may", node->id,
            changed.count(), (changed & candidates).count(), candidates.count());
    // The choice is accepted from the record after the check. A piece that changes at any other
    // time stays different and fails in Audit.
    books_.pieces = actual.pieces;
    tally_.pieces += static_cast<int>(changed.count());
}

}
