/*
 * Builds the game window, tears it down, and handles its menu, cash text and way to the shop.
 * InitUI binds the panel first, because every other step looks up its widgets there, and hands the
 * dice and the header to their own functions. The stage listener it adds last closes the menu on a
 * touch elsewhere, and Destroy removes it again. Destroy also settles dice points that the bar has
 * not finished showing.
 */
#include "ui/gameplay/UIGamePlaySystem.h"

#include "app/EventCMD.h"
#include "app/Steps.h"
#include "app/record/UserDataSystem.h"
#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "ui/window/Counter.h"

namespace Orvo {

namespace {

// The menu stays shut during the tutorial, so the player cannot leave by it halfway.
void OpenMenu(UIGamePlay& self)
{
    if (!UserData::Instance->IsGuiding) {
        self.menuBtnsPanel->visible = true;
    }
}

void OpenFromMenu(UIGamePlay& self, WindowId windowId)
{
    self.menuBtnsPanel->visible = false;
    UIManageSystem::ShowUI(*UIManage::Instance, windowId);
}

void Exit(UIGamePlay& self)
{
    Publish(self, EventCMD::ExitGameScene{});
    // The command's handler has closed it already, unless it failed on the way.
    UIManageSystem::CloseUI(*UIManage::Instance, WindowId::UIGamePlay);
}

void InitMenu(UIGamePlay& self)
{
    self.menuBtnsPanel = self.mPanel->Child<Panel>("menuBtnsPanel");
    self.menuBtnsPanel->visible = false;
    self.menuBtnsPanel->Child("btn_setting").SetOnClick(Calls(OpenFromMenu, self, WindowId::UISetting));
    self.menuBtnsPanel->Child("btn_rule").SetOnClick(Calls(OpenFromMenu, self, WindowId::UIGameRule));
    self.menuBtnsPanel->Child("btn_exit").SetOnClick(Calls(Exit, self));

    self.btnMenu = self.mPanel->Child<Button>("btnMenu");
    self.btnMenu->SetTitle("MENU");
    self.btnMenu->SetOnClick(Calls(OpenMenu, self));
}

// Finds the widgets of a round and puts most of them out of sight. The action buttons and the bet
// panel are made untouchable as well, so whatever shows them must set both flags.
void InitRoundPanels(UIGamePlay& self)
{
    Panel& panel = *self.mPanel;
    self.insuredPanel = panel.Child<Panel>("insuredPanel");
    self.showInsured = panel.GetTransition("showInsured");

    self.btnsPanel = panel.Child<Panel>("gameBtnsPanel");
    self.showBtns = self.btnsPanel->GetTransition("showBtns");
    self.btnsPanel->visible = self.btnsPanel->touchable = false;

    self.betAmountPanel = panel.Child<Panel>("betAmount");
    self.betAmountPanel->visible = false;
    self.txtBetTotalAmount = self.betAmountPanel->Child<TextField>("txtCash");
    self.chipsListView = self.betAmountPanel->Child<ListView>("chipsListView");

    self.betPanel = panel.Child<Panel>("betPanel");
    self.betPanel->visible = self.betPanel->touchable = false;

    self.txtBitTip = panel.Child<TextField>("txtBitTip");
    self.txtBitTip->SetText("Place Your Bet");
    self.txtBitTip->visible = false;
}

}

void UIGamePlaySystem::InitUI(UIGamePlay& self)
{
    Panel& panel = self.BindPanel();
    // Two boards show the same journey, and coGotoMap moves them together.
    self.mMapComponent = self.AddChild<MapComponent>(Handle<Panel>(panel.Child<Panel>("map")));
    self.mMapBigComponent = self.AddChild<MapComponent>(Handle<Panel>(panel.Child<Panel>("mapBig")));
    InitMenu(self);

    self.btnDice = panel.Child<Button>("btnDice");
    // Each click starts a coroutine that nobody awaits. Clicks during a roll are dropped by
    // coRandomDice itself.
    self.btnDice->SetOnClick(Calls([](UIGamePlay& window) { coRandomDice(window).Coroutine(); }, self));
    RefreshDice(self);

    InitPuzzleHeader(self);
    InitRoundPanels(self);

    self.cashPanel = panel.Child<Panel>("cashPanel");
    self.txtMyCash = self.cashPanel->Child<TextField>("txtMyCash");
    self.txtMyCash->SetText(FormatCount(UserDataSystem::GetCash(*UserData::Instance)));

    Load3DTouzi(self);
    // Comes after InitMenu, since the handler reads menuBtnsPanel on every touch.
    self.touchCapture = Engine::Get().Ui().touchBeginCapture.Add(
        self, [&self](const Handle<Widget>& target) { StageTouchBegin(self, target); });
}

void UIGamePlaySystem::Destroy(UIGamePlay& self)
{
    Engine::Get().Ui().touchBeginCapture.Remove(self.touchCapture);

    // Credits in one go what the bar still owes. If 12 points came in and a run of 5 is done, the
    // other 7 are credited here, including those of a tween cut short.
    if (self.pendingProgress > 0) {
        UserData& user = *UserData::Instance;
        UserDataSystem::CreditDiceProgress(user, self.pendingProgress);
        // At quit the record has had its last save before the windows go.
        if (user.IsDisposed()) {
            UserDataSystem::SaveData(user);
        }
    }
}

void UIGamePlaySystem::StageTouchBegin(UIGamePlay& self, const Handle<Widget>& target)
{
    // A touch that hits nothing closes the menu too. One inside the menu leaves it open, so that
    // the button under it still gets its click. A press on the menu button hides the menu, and the
    // click that follows shows it again.
    if (!target || !target->IsInside(*self.menuBtnsPanel)) {
        self.menuBtnsPanel->visible = false;
    }
}

// Changes the text alone; the cash on record is not touched here.
void UIGamePlaySystem::TweenToMyCash(UIGamePlay& self, int start, int end)
{
    TweenCount(*self.txtMyCash, start, end);
}

void UIGamePlaySystem::GotoShop(UIGamePlay& self)
{
    const UserData& user = *UserData::Instance;
    // In the tutorial a refused cast therefore leads nowhere, and the player stays at the table.
    if (user.IsGuiding) {
        return;
    }
    if (UserDataSystem::IsFirstPay(user)) {
        Publish(self, EventCMD::ExitGameScene{.windowId = WindowId::UIShop});
    } else {
        UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UIFirstPay);
    }
}

}
