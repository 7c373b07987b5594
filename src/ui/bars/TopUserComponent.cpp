/*
 * Fills the top bar with the player's counters and runs its drop-down menu. Awake binds the
 * widgets and starts listening to touches on the whole stage, and Destroy ends that. The flag
 * isOpenMenu decides what a tap on the menu button does, and the entries for mail and settings
 * take touches only while the menu is open.
 */
#include "ui/bars/TopUserComponent.h"

#include "app/record/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "ui/shop/UIShop.h"
#include "ui/window/Counter.h"
#include "ui/window/UIContent.h"

namespace Orvo {

namespace {

void OpenShop(TopUserComponent& self, EShopTab tab)
{
    // With the shop already open, its tab is switched in place, and the window under the bar stays
    // as it is.
    if (const auto shop = OpenWindow<UIShop>()) {
        UIShopSystem::SetTab(*shop, tab);
        return;
    }
    // The shop opens before the old window closes. The next line still reads self.openWindowId, so
    // the bar has to outlive this call.
    UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UIShop, {tab});
    UIManageSystem::CloseUI(*UIManage::Instance, self.openWindowId);
}

void SetEntriesTouchable(TopUserComponent& self, bool touchable)
{
    self.btnMail->touchable = self.btnSetting->touchable = touchable;
}

void ToggleMenu(TopUserComponent& self)
{
    if (self.isOpenMenu) {
        TopUserComponentSystem::HideMenu(self);
    } else {
        self.isOpenMenu = true;
        // The entries become touchable through the transition's callback and not at once, so a tap
        // during the opening doesn't hit a moving button.
        self.openTrans->Play(Calls(SetEntriesTouchable, self, true));
    }
}

void OpenFromMenu(TopUserComponent& self, WindowId windowId)
{
    TopUserComponentSystem::HideMenu(self);
    UIManageSystem::ShowUI(*UIManage::Instance, windowId);
}

void InitCounters(TopUserComponent& self)
{
    // The counters are read once here; later changes reach the texts through TweenToCash and
    // TweenToDice.
    const UserInfo& info = UserData::Instance->userInfo;

    auto& cash = self.mPanel->Child<Panel>("cash");
    self.txtCash = cash.Child<TextField>("txtNum");
    self.txtCash->SetText(FormatCount(info.cash));
    self.btnAddCash = cash.Child<Button>("btnAdd");
    self.btnAddCash->SetOnClick(Calls(OpenShop, self, EShopTab::Coin));

    auto& dice = self.mPanel->Child<Panel>("dice");
    self.txtDice = dice.Child<TextField>("txtNum");
    self.txtDice->SetText(FormatCount(info.dice));
    self.btnAddDice = dice.Child<Button>("btnAdd");
    self.btnAddDice->SetOnClick(Calls(OpenShop, self, EShopTab::Dice));
}

void InitMenu(TopUserComponent& self)
{
    self.menuBtns = self.mPanel->Child<Panel>("menuBtns");
    self.openTrans = self.menuBtns->GetTransition("open");
    self.btnMenu = self.menuBtns->Child<Button>("btn_menu");
    self.btnMail = self.menuBtns->Child<Button>("btn_mail");
    self.btnSetting = self.menuBtns->Child<Button>("btn_setting");
    // Matches isOpenMenu, which starts as false.
    SetEntriesTouchable(self, false);

    self.btnMenu->SetOnClick(Calls(ToggleMenu, self));
    self.btnMail->SetOnClick(Calls(OpenFromMenu, self, WindowId::UIMail));
    self.btnSetting->SetOnClick(Calls(OpenFromMenu, self, WindowId::UISetting));
}

}

void TopUserComponentSystem::Awake(TopUserComponent& self, Handle<Panel> component, WindowId windowId)
{
    self.mPanel = std::move(component);
    self.openWindowId = windowId;
    self.mPanel->SetSize(self.mPanel->Size() + glm::vec2{0, UIContent::TallScreenInset()});

    self.txtUserName = self.mPanel->Child<Panel>("head").Child<TextField>("txtName");
    self.txtUserName->SetText("P211383803");
    InitCounters(self);
    InitMenu(self);

    // The lambda holds self by reference, so the id is kept for Destroy to remove the listener.
    self.touchCapture = Engine::Get().Ui().touchBeginCapture.Add(
        self, [&self](const Handle<Widget>& target) { StageTouchBegin(self, target); });
}

void TopUserComponentSystem::Destroy(TopUserComponent& self)
{
    Engine::Get().Ui().touchBeginCapture.Remove(self.touchCapture);
}

void TopUserComponentSystem::TweenToCash(TopUserComponent& self, int start, int end)
{
    TweenCount(*self.txtCash, start, end);
}

void TopUserComponentSystem::TweenToDice(TopUserComponent& self, int /*start*/, int end)
{
    self.txtDice->SetText(FormatCount(end));
}

void TopUserComponentSystem::StageTouchBegin(TopUserComponent& self, const Handle<Widget>& target)
{
    // A touch on the menu button lies inside menuBtns and is left to ToggleMenu. If it hid the
    // menu here, isOpenMenu would already be false at the click, and the menu would open again.
    if (!target || !target->IsInside(*self.menuBtns)) {
        HideMenu(self);
    }
}

void TopUserComponentSystem::HideMenu(TopUserComponent& self)
{
    // Touches outside the menu arrive here with the menu closed too; without this test each would
    // play the closing transition.
    if (self.isOpenMenu) {
        self.isOpenMenu = false;
        SetEntriesTouchable(self, false);
        self.openTrans->PlayReverse();
    }
}

}
