/*
 * Lets the player put a bet together and deal it. ShowBetPanel empties the previous bet, offers
 * the last saved one again and binds the chips; each tapped chip then grows betChips, the row of
 * chip pictures and the total. Dealing charges the sum, saves the bet for the next round and
 * publishes it. Clearing drops both the current and the saved bet.
 */
#include "app/Saturate.h"
#include "app/Steps.h"
#include "app/record/UserDataSystem.h"
#include "app/sound/SoundManageSystem.h"
#include "core/log/Log.h"
#include "engine/ui/widgets/pictures/Loader.h"
#include "table/seat/Hand.h"
#include "ui/gameplay/UIGamePlaySystem.h"
#include "ui/guide/UIGuideHelper.h"
#include "ui/window/Counter.h"
#include "ui/window/UIContent.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvo {

namespace {

constexpr std::pair<const char*, int> ChipButtons[] = {
    {"btn1K", 1000}, {"btn500", 500}, {"btn100", 100}, {"btn25", 25}, {"btn5", 5}};

// The numbers and their pictures are emptied together, as AddItemBetChip adds them together.
void EmptyBet(UIGamePlay& self)
{
    self.betChips.clear();
    self.chipsListView->RemoveChildrenToPool();
}

// One value outside ChipDenominations fails the whole bet. The test for empty is needed because
// all_of accepts an empty range.
bool IsMadeOfChips(const std::vector<int>& bet)
{
    return !bet.empty() && std::ranges::all_of(bet, [](int chip) {
        return std::ranges::count(ChipDenominations, chip) != 0;
    });
}

}

void UIGamePlaySystem::ShowBetPanel(UIGamePlay& self)
{
    ShowBetChipsView(self);

    self.betPanel->visible = self.betPanel->touchable = true;
    for (const auto& [button, chip] : ChipButtons) {
        self.betPanel->Child(button).SetOnClick(Calls(ClickBetChip, self, chip));
    }
    UIGuideHelper::ShowUIGuideAt(GuideStep::ChooseChip);
}

void UIGamePlaySystem::ShowBetChipsView(UIGamePlay& self)
{
    // betChips still holds the last dealt bet here; without emptying it, the restored chips would
    // be added on top.
    EmptyBet(self);
    ShowLastTimeBetChips(self);
    self.betAmountPanel->Child("btn_clear").SetOnClick(Calls(HideBetTotalAmount, self));
    self.betAmountPanel->Child("btn_deal").SetOnClick(Calls(EndBetChip, self));
}

void UIGamePlaySystem::ShowLastTimeBetChips(UIGamePlay& self)
{
    self.txtBitTip->visible = true;

    UserData& user = *UserData::Instance;
    const std::optional<std::vector<int>> lastBet = UserDataSystem::GetBetChips(user);
    // The tutorial starts with no chips laid, even when a bet is saved.
    if (!lastBet || user.IsGuiding) {
        return;
    }

    if (!IsMadeOfChips(*lastBet)) {
        Log::Warning("The saved game's last bet is not made of chips, and is dropped");
        UserDataSystem::ClearBetChips(user);
    } else if (UserDataSystem::GetCash(user) < SumOf(*lastBet)) {
        // A bet equal to the cash is kept: for a saved bet of 150, cash of 150 restores it and 149
        // drops it.
        UserDataSystem::ClearBetChips(user);
    } else {
        for (const int chip : *lastBet) {
            AddItemBetChip(self, chip);
        }
        ShowBetTotalAmount(self, SumOf(*lastBet));
    }
}

void UIGamePlaySystem::ClickBetChip(UIGamePlay& self, int betChip)
{
    UserData& user = *UserData::Instance;
    // In the tutorial a chip counts only at the step that asks for one.
    if (user.IsGuiding && UserDataSystem::GetGuideId(user) != GuideStep::ChooseChip) {
        return;
    }

    const int64_t total = SumOf(self.betChips) + betChip;
    // The whole bet is compared, not just the new chip. With 600 laid, a 25 chip needs cash of
    // 625; at 624 the tap is ignored and the 600 stays.
    if (UserDataSystem::GetCash(user) >= total) {
        UIGuideHelper::CloseUIGuideAt(GuideStep::ChooseChip);
        AddItemBetChip(self, betChip);
        ShowBetTotalAmount(self, total);
    } else if (self.betChips.empty()) {
        // Reached only when nothing is laid and this chip alone costs more than the cash.
        GotoShop(self);
    }
}

void UIGamePlaySystem::AddItemBetChip(UIGamePlay& self, int betChip)
{
    self.betChips.push_back(betChip);
    // The value is part of the picture's name, so 25 shows btn_chip_25.
    self.chipsListView->AddItemFromPool().Child<Loader>("chip").SetUrl(
        UIContent::Url(fmt::format("btn_chip_{}", betChip)));
}

void UIGamePlaySystem::ShowBetTotalAmount(UIGamePlay& self, int64_t total)
{
    self.txtBitTip->visible = false;
    self.betAmountPanel->visible = true;
    self.txtBetTotalAmount->SetText("$" + FormatCount(total));
}

void UIGamePlaySystem::HideBetTotalAmount(UIGamePlay& self)
{
    UserData& user = *UserData::Instance;
    if (user.IsGuiding) {
        return;
    }
    self.txtBitTip->visible = true;
    self.betAmountPanel->visible = false;
    EmptyBet(self);
    // Without this the cleared chips would come back when the panel next opens.
    UserDataSystem::ClearBetChips(user);
}

void UIGamePlaySystem::EndBetChip(UIGamePlay& self)
{
    UserData& user = *UserData::Instance;
    // The bet is saved and published only after BetCash accepts it. On refusal the panels stay
    // visible and the shop is offered.
    if (UserDataSystem::BetCash(user, SumOf(self.betChips))) {
        UserDataSystem::SetBetChips(user, self.betChips);
        // Only the panels go; betChips keeps its values, because ClickDouble and ClickSplit use
        // them later in the hand.
        self.betAmountPanel->visible = self.betPanel->visible = self.txtBitTip->visible = false;
        SoundManageSystem::PlayClip(*SoundManage::Instance, "throw_chips");
        Publish(self, UIEvent::PlayerBetChip{.chips = self.betChips});
    } else {
        UserDataSystem::ClearBetChips(user);
        GotoShop(self);
    }
    UIGuideHelper::CloseUIGuideAt(GuideStep::Deal);
}

}
