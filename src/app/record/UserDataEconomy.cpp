/*
 * Applies bets, winnings, purchases and dice to the player record and announces them to the
 * windows. Cash is written in SetCash alone, which saves before it publishes, while the functions
 * that touch dice or chips differ in whether they save. Operations of several steps hold a Change,
 * so that their saves are made together at the end.
 */
#include "app/Saturate.h"
#include "app/Steps.h"
#include "app/config/ConfigRows.h"
#include "app/record/UserDataSystem.h"
#include "ui/UIEvent.h"
#include "ui/shop/UIRewardHelper.h"

#include <algorithm>
#include <utility>

namespace Orvo {

namespace {

constexpr int CoinsPerProgressPoint = 10;
constexpr int BlackJackProgress = 100;
constexpr int LeastWinProgress = 20;

void SetCash(UserData& self, int cash)
{
    const int start = std::exchange(self.userInfo.cash, cash);
    UserDataSystem::SendEventCashChange(self, start, cash);
}

void AddCash(UserData& self, int64_t amount)
{
    SetCash(self, SaturatingAdd(self.userInfo.cash, amount));
}

// Returns the change, for the caller to publish once the record is saved.
UIEvent::RefreshUITopDiceChange AddDice(UserData& self, int num)
{
    const int start = std::exchange(self.userInfo.dice, SaturatingAdd(self.userInfo.dice, num));
    return {.Start = start, .End = self.userInfo.dice};
}

}

int UserDataSystem::GetCash(const UserData& self)
{
    return self.userInfo.cash;
}

// On false the record is untouched. A bet of the entire cash is accepted.
bool UserDataSystem::BetCash(UserData& self, int64_t betNum)
{
    if (self.userInfo.cash < betNum) {
        return false;
    }
    AddCash(self, -betNum);
    return true;
}

// Pays the stake back along with the winnings, so the stake must already have been deducted, as
// BetCash does. A blackjack pays three to two, rounded down. A stake of 100 brings 250 cash and 15
// + 100 = 115 progress with a blackjack; otherwise it brings 200 cash, and its 10 progress is
// raised to 20.
void UserDataSystem::WinCash(UserData& self, int betNum, bool isBlackJack)
{
    const int64_t winnings = isBlackJack ? int64_t{betNum} * 3 / 2 : betNum;
    if (winnings >= 1) {
        const int progress =
            SaturatingAdd(winnings / CoinsPerProgressPoint, isBlackJack ? BlackJackProgress : 0);
        AddDiceProgress(self, std::max(progress, LeastWinProgress));
    }
    AddCash(self, betNum + winnings);
}

void UserDataSystem::PushCash(UserData& self, int betNum)
{
    AddCash(self, betNum);
}

// A loss stops at zero: with 50 in cash, a change of -80 leaves 0.
void UserDataSystem::MapEventChangeCoin(UserData& self, int num)
{
    SetCash(self, std::max(0, SaturatingAdd(self.userInfo.cash, num)));
}

void UserDataSystem::SendEventCashChange(UserData& self, int start, int end)
{
    // Saving comes first because a handler of the event may dispose the publisher.
    SaveData(self);
    Publish(self, UIEvent::RefreshCashChange{.Start = start, .End = end});
}

// Only announces the points; the record takes them in CreditDiceProgress.
void UserDataSystem::AddDiceProgress(UserData& self, int addProg)
{
    Publish(self, UIEvent::RefreshDiceProgressChange{.num = addProg});
}

// Exchanges full sets of points for dice and keeps the rest. If a die cost 100 points, 80 stored
// and 150 new ones would give two dice and leave 30. A negative total takes no dice away and stays
// as negative progress. Neither saves nor publishes.
void UserDataSystem::CreditDiceProgress(UserData& self, int64_t points)
{
    UserInfo& info = self.userInfo;
    const int64_t total = info.dice_prog + points;
    const int64_t dice = std::max<int64_t>(total / UserInfo::PointsPerDie, 0);
    info.dice = SaturatingAdd(info.dice, dice);
    info.dice_prog = static_cast<int>(total - dice * UserInfo::PointsPerDie);
}

// During the tutorial a roll is allowed at the RollDice step alone and costs no die.
bool UserDataSystem::CastDice(UserData& self)
{
    if (self.IsGuiding) {
        return self.userInfo.guide_id == GuideStep::RollDice;
    }
    if (self.userInfo.dice <= 0) {
        return false;
    }
    --self.userInfo.dice;
    return true;
}

void UserDataSystem::ShopBuyCoin(UserData& self, int num)
{
    UIRewardHelper::ShowUIReward(num, 0);
    AddCash(self, num);
}

void UserDataSystem::ShopBuyDice(UserData& self, int num)
{
    UIRewardHelper::ShowUIReward(0, num);
    const auto added = AddDice(self, num);
    // Bought dice may not wait for the next save, as dice earned at the table do.
    SaveData(self);
    Publish(self, added);
}

void UserDataSystem::ShopCoinBuyDice(UserData& self, const ShopConfig& cfg)
{
    // BetCash saves by itself; holding that back keeps a record with the coins spent but the dice
    // missing from being written.
    const Change purchase(self);
    // The price is cut to whole coins, and when cash falls short nothing is bought.
    if (BetCash(self, Saturate(cfg.price_num))) {
        ShopBuyDice(self, cfg.product_num);
    }
}

void UserDataSystem::ShopBuyFirst(UserData& self, int coin, int dice)
{
    {
        // Ends with the inner block, so the purchase is complete before the reward is shown and
        // FirstPaySuccess goes out.
        const Change purchase(self);
        AddCash(self, coin);
        Publish(self, AddDice(self, dice));
        self.userInfo.first_pay = true;
        SaveData(self);
    }
    UIRewardHelper::ShowUIReward(coin, dice);
    Publish(self, UIEvent::FirstPaySuccess{});
}

bool UserDataSystem::IsFirstPay(const UserData& self)
{
    return self.userInfo.first_pay;
}

std::optional<std::vector<int>> UserDataSystem::GetBetChips(const UserData& self)
{
    return self.userInfo.betChips;
}

void UserDataSystem::SetBetChips(UserData& self, std::vector<int> betChips)
{
    self.userInfo.betChips = std::move(betChips);
}

// Leaves no value at all, which GetBetChips reports differently from an empty list. Like
// SetBetChips, it does not save.
void UserDataSystem::ClearBetChips(UserData& self)
{
    self.userInfo.betChips.reset();
}

}
