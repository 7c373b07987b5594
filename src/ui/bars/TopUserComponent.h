#pragma once

#include "core/entity/Entity.h"
#include "engine/base/Signal.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "ui/WindowId.h"

namespace Orvo {

// The bar with the player's name, cash, dice and drop-down menu. A child of the window class that shows it.
class TopUserComponent : public Entity, public IAwake<Handle<Panel>, WindowId>, public IDestroy {
public:
    Handle<Panel> mPanel;
    WindowId openWindowId = WindowId::Invaild;
    Handle<Panel> menuBtns;
    bool isOpenMenu = false;
    Handle<Transition> openTrans;
    Handle<Button> btnAddCash;
    Handle<Button> btnAddDice;
    Handle<Button> btnMenu;
    Handle<Button> btnMail;
    Handle<Button> btnSetting;
    Handle<TextField> txtCash;
    Handle<TextField> txtDice;
    Handle<TextField> txtUserName;
    Signal<>::Id touchCapture = 0;
};

namespace TopUserComponentSystem {

void Awake(TopUserComponent& self, Handle<Panel> component, WindowId windowId);
void Destroy(TopUserComponent& self);

void TweenToCash(TopUserComponent& self, int start, int end);
// Shows the new count at once.
void TweenToDice(TopUserComponent& self, int start, int end);

void StageTouchBegin(TopUserComponent& self, const Handle<Widget>& target);
void HideMenu(TopUserComponent& self);

}

}
