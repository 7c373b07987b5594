/*
 * Opens the rules pop-up and fills its text field from a text asset, which arrives through a
 * callback.
 */
#include "ui/popups/UIGameRule.h"

#include "app/DataMgr.h"
#include "engine/assets/types/TextAsset.h"
#include "engine/ui/widgets/TextField.h"
#include "ui/window/AnimationHelper.h"

namespace Orvo {

void UIGameRuleSystem::InitUI(UIGameRule& self)
{
    Panel& panel = self.BindPanel();
    self.btnClose = AnimationHelper::OpenPopUp(panel, WindowId::UIGameRule);

    auto& content = panel.Child<Panel>("ruleCom").Child<TextField>("content");
    DataMgr::LoadGameObject<TextAsset>("Assets/Art/Configs/GameRule", content,
                                       [&content](const Ref<const TextAsset>& rules) {
                                           // If the load yields nothing, the field keeps the text
                                           // it was built with.
                                           if (rules) {
                                               content.SetText(rules->text);
                                           }
                                       });
}

}
