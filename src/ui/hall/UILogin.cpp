/*
 * Opens the hall when its one button is tapped, and closes this window after that.
 */
#include "ui/hall/UILogin.h"

namespace Orvo {

void UILoginSystem::InitUI(UILogin& self)
{
    self.btnLogin = self.BindPanel().Child<Button>("btnLogin");
    self.btnLogin->SetOnClick([] {
        UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UIHall);
        UIManageSystem::CloseUI(*UIManage::Instance, WindowId::UILogin);
    });
}

}
