/*
 * Wires the bottom bar's three buttons to switching between windows. Awake keeps the id of the
 * window that the bar stands in, and the buttons' look and actions follow from it: in the hall the
 * home button starts the game, elsewhere it leads back to the hall.
 */
#include "ui/bars/MenuBottomComponent.h"

#include "app/EventCMD.h"
#include "app/Steps.h"
#include "app/record/GuideStep.h"
#include "ui/guide/UIGuideHelper.h"
#include "ui/window/UIContent.h"
#include "ui/window/UIView.h"

namespace Orvo {

namespace {

void StartGame(MenuBottomComponent& self)
{
    Publish(self, EventCMD::EnterGameScene{});
    // The command has closed every window on its way in, unless it failed before that.
    UIManageSystem::CloseUI(*UIManage::Instance, WindowId::UIHall);
}

void SwitchTo(MenuBottomComponent& self, WindowId windowId)
{
    // This closes the window that self belongs to, so the lines after it use only windowId, which
    // is a copy.
    UIManageSystem::CloseUI(*UIManage::Instance, self.openWindowId);
    UIManageSystem::ShowUI(*UIManage::Instance, windowId);
    if (windowId == WindowId::UICollect) {
        UIGuideHelper::CloseUIGuideAt(GuideStep::OpenCollection);
    }
}

Button& BindTab(MenuBottomComponent& self, std::string_view name, WindowId windowId)
{
    auto& tab = self.mPanel->Child<Button>(name);
    tab.Child("select").visible = self.openWindowId == windowId;
    // The current window's own tab is selected and dead to touch, so a tap can't close and reopen
    // the same window. In the shop, btnShop is locked and btnCollect is live.
    tab.touchable = self.openWindowId != windowId;
    tab.SetOnClick(Calls(SwitchTo, self, windowId));
    return tab;
}

}

void MenuBottomComponentSystem::Awake(MenuBottomComponent& self, Handle<Panel> component, WindowId windowId)
{
    self.mPanel = std::move(component);
    // Has to be set before BindTab, which compares each tab with it.
    self.openWindowId = windowId;

    self.btnHome = self.mPanel->Child<Button>("btnHome");
    self.btnHome->Child("select").visible = false;
    if (windowId == WindowId::UIHall) {
        self.btnHome->SetTitle("Start Game");
        self.btnHome->SetIcon(UIContent::Url("icon_start"));
        self.btnHome->SetOnClick(Calls(StartGame, self));
        UIGuideHelper::ShowUIGuideAt(GuideStep::StartGame);
    } else {
        self.btnHome->SetTitle("Home");
        self.btnHome->SetIcon(UIContent::Url("icon_home"));
        self.btnHome->SetOnClick(Calls(SwitchTo, self, WindowId::UIHall));
    }

    self.btnCollect = BindTab(self, "btnCollect", WindowId::UICollect);
    self.btnShop = BindTab(self, "btnShop", WindowId::UIShop);
}

}
