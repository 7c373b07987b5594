/*
 * Builds the home screen from the player's record, and keeps a failure there from reaching the
 * caller, so that a partly built hall still opens.
 */
#include "ui/hall/UIHall.h"

#include "app/record/UserDataSystem.h"
#include "core/thread/MainThreadSynchronizationContext.h"
#include "ui/window/UIContent.h"

#include <exception>

namespace Orvo {

namespace {

void Build(UIHall& self)
{
    Panel& panel = self.BindPanel();
    self.AddBars();

    const UserData& user = *UserData::Instance;
    self.btnFirstPay = panel.Child<Button>("btnFirstPay");
    // The offer is shown only until the first purchase is on record.
    self.btnFirstPay->visible = !UserDataSystem::IsFirstPay(user);
    self.btnFirstPay->SetOnClick(Opens(WindowId::UIFirstPay));

    // An id of 0 means no picture, and the holder stays as it is.
    if (const int picture = UserDataSystem::GetHallAtlasId(user); picture != 0) {
        UIContent::ShowAnimatedPicture(panel.Child<Holder>("altas"), picture);
    }
}

}

void UIHallSystem::InitUI(UIHall& self)
{
    try {
        Build(self);
    } catch (...) {
        // The hall stays as far as it was built, and the next update logs the fault.
        MainThreadSynchronizationContext::Instance->Post(
            [fault = std::current_exception()] { std::rethrow_exception(fault); });
    }
}

}
