/*
 * Runs the buttons for a hand in play and the insurance question. The Show methods bind the clicks
 * afresh with the current flags and amounts, and a click checks them, locks its panel and sends
 * the choice. Hit, stand, double and the insurance answers go out through ClickPlayerActionSend,
 * while a split is published as a bet. Moves that cost cash must pass BetCash first.
 */
#include "app/Saturate.h"
#include "app/Steps.h"
#include "app/record/UserDataSystem.h"
#include "app/sound/SoundManageSystem.h"
#include "table/CardTableSystem.h"
#include "ui/gameplay/UIGamePlaySystem.h"
#include "ui/guide/UIGuideHelper.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

// Both the showing and the closing of the guide ask this, so they agree on the two steps.
bool IsTutorialHit()
{
    const int step = UserDataSystem::GetGuideId(*UserData::Instance);
    return step == GuideStep::FirstHit || step == GuideStep::SecondHit;
}

// Each of these locks the buttons until the table asks for them again.

void ClickDouble(UIGamePlay& self, bool isAllowed)
{
    UserData& user = *UserData::Instance;
    // BetCash stands last, so it isn't called when doubling is not allowed or the tutorial is
    // running.
    if (isAllowed && !user.IsGuiding && UserDataSystem::BetCash(user, SumOf(self.betChips))) {
        self.btnsPanel->touchable = false;
        UIGamePlaySystem::ClickPlayerActionSend(self, EPlayerAction::Double, 0);
    }
}

void ClickSplit(UIGamePlay& self, bool isAllowed)
{
    // The stake comes from the hand being played, not from betChips as in ClickDouble.
    const int stake = CardTableSystem::GetPlayerBetChipByCurrHand(*CardTable::Instance);
    if (isAllowed && UserDataSystem::BetCash(*UserData::Instance, stake)) {
        self.btnsPanel->touchable = false;
        SoundManageSystem::PlayClip(*SoundManage::Instance, "throw_chips");
        Publish(self, UIEvent::PlayerBetChip{.chips = self.betChips, .IsSplit = true});
    }
}

void ClickHit(UIGamePlay& self)
{
    self.btnsPanel->touchable = false;
    UIGamePlaySystem::ClickPlayerActionSend(self, EPlayerAction::Hit, 0);
    if (IsTutorialHit()) {
        UIGuideHelper::CloseUIGuide();
    }
}

void AnswerInsurance(UIGamePlay& self, EPlayerAction answer, int num)
{
    // Locked before the closing transition, so that a second tap during it can't answer again.
    self.insuredPanel->touchable = false;
    self.showInsured->PlayReverse();
    UIGamePlaySystem::ClickPlayerActionSend(self, answer, num);
}

void BuyInsurance(UIGamePlay& self, int num)
{
    // When BetCash refuses, the panel stays open and touchable, and the player can still answer
    // NO.
    if (UserDataSystem::BetCash(*UserData::Instance, num)) {
        AnswerInsurance(self, EPlayerAction::BuyInsure, num);
    }
}

}

void UIGamePlaySystem::ShowGameBtnsPanel(UIGamePlay& self, bool isUseDouble, bool isUseSplit)
{
    Panel& panel = *self.btnsPanel;
    // Starting over also cancels a hiding in progress, whose end would take the buttons away again.
    if (!panel.visible || self.showBtns->IsPlaying()) {
        self.showBtns->Play();
    }
    panel.visible = panel.touchable = true;

    auto& doubleButton = panel.Child<Button>("btnDouble");
    doubleButton.grayed = !isUseDouble;
    // Binding the flag anew on each showing keeps a click from using the last turn's permission.
    // With isUseDouble false the button is gray and ClickDouble does nothing.
    doubleButton.SetOnClick(Calls(ClickDouble, self, isUseDouble));
    auto& splitButton = panel.Child<Button>("btnSplit");
    splitButton.grayed = !isUseSplit;
    splitButton.SetOnClick(Calls(ClickSplit, self, isUseSplit));
    panel.Child("btnHit").SetOnClick(Calls(ClickHit, self));
    panel.Child("btnStand").SetOnClick(Calls(ClickPlayerActionSend, self, EPlayerAction::Stand, 0));

    if (IsTutorialHit()) {
        UIGuideHelper::ShowUIGuide();
    }
}

void UIGamePlaySystem::HideGameBtnsPanel(UIGamePlay& self)
{
    // Touch goes at once, but visible is cleared only in the callback, so the buttons can be seen
    // leaving.
    self.btnsPanel->touchable = false;
    self.showBtns->PlayReverse([panel = self.btnsPanel] { panel->visible = false; });
}

void UIGamePlaySystem::ClickPlayerActionSend(UIGamePlay& self, EPlayerAction action, int num)
{
    // The tutorial lets only Hit through. Returning before the Stand case leaves the buttons on
    // screen.
    if (UserData::Instance->IsGuiding && action != EPlayerAction::Hit) {
        return;
    }
    if (action == EPlayerAction::Stand) {
        // Stand hides the buttons without a transition, and before publishing, so a handler that
        // shows them again isn't overruled.
        self.btnsPanel->visible = false;
    }
    Publish(self, UIEvent::PlayerActionSend{.playerAction = action, .insurance = num});
}

void UIGamePlaySystem::ShowInsuredPanel(UIGamePlay& self, int num)
{
    Panel& panel = *self.insuredPanel;
    panel.visible = panel.touchable = true;
    self.showInsured->Play();
    panel.Child<TextField>("txtTip").SetText(fmt::format("Insurance ${}", num));

    auto& buy = panel.Child<Button>("btnBuy");
    buy.SetTitle("YES");
    // The amount in the tip is also the one charged and sent: with num 50 the tip reads "Insurance
    // $50" and YES bets 50.
    buy.SetOnClick(Calls(BuyInsurance, self, num));
    auto& cancel = panel.Child<Button>("btnCancel");
    cancel.SetTitle("NO");
    cancel.SetOnClick(Calls(AnswerInsurance, self, EPlayerAction::CancelBuyInsure, 0));
}

}
