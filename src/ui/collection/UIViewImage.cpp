/*
 * Shows one picture and, on yes, makes it the hall's picture and closes the window.
 */
#include "ui/collection/UIViewImage.h"

#include "app/record/UserDataSystem.h"
#include "ui/guide/UIGuideHelper.h"
#include "ui/window/UIContent.h"

namespace Orvo {

void UIViewImageSystem::InitUI(UIViewImage& self)
{
    Panel& panel = self.BindPanel();
    // The payload has to hold an int; with another type std::any_cast throws.
    const int pictureId = std::any_cast<int>(self.Payload());

    self.btnYes = panel.Child<Button>("btnYes");
    // Captures the id by value, since the tap comes after InitUI has returned.
    self.btnYes->SetOnClick([pictureId] {
        UserDataSystem::SetHallAtlasId(*UserData::Instance, pictureId);
        UIManageSystem::CloseUI(*UIManage::Instance, WindowId::UIViewImage);
        UIGuideHelper::CloseUIGuideAt(GuideStep::ConfirmPicture);
    });
    self.btnNo = panel.Child<Button>("btnNo");
    self.btnNo->SetOnClick(Closes(WindowId::UIViewImage));

    UIContent::ShowAnimatedPicture(panel.Child<Holder>("load"), pictureId);
}

}
