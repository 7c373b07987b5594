/*
 * Opens a pop-up by growing and fading in its panel while a mask darkens the screen. The mask
 * starts as a child of the UI root and moves into the panel once its fade ends.
 */
#include "ui/window/AnimationHelper.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Stage.h"
#include "ui/window/UIView.h"

namespace Orvo {

namespace {
constexpr float OpenSeconds = 0.3f;
constexpr float MaskStartAlpha = 0.3f;
}

Widget& AnimationHelper::UIPanelAddBgMask()
{
    Stage& stage = Engine::Get().Ui();
    Widget& mask = *stage.CreateObject(UIManage::UIPackageName, "BgBlack");
    mask.MakeFullScreen();
    stage.Root().AddChild(mask);
    return mask;
}

Widget& AnimationHelper::OpenUIAlphaScale(Panel& uiPanel)
{
    Widget& mask = UIPanelAddBgMask();
    mask.alpha = MaskStartAlpha;
    uiPanel.alpha = 0;
    uiPanel.scale = {0, 0};

    Tween& grow = Tweens::Value(uiPanel, 0, 1, OpenSeconds, [&uiPanel](double scale) {
        uiPanel.scale = glm::vec2(static_cast<float>(scale));
    });
    // OutBack overshoots, so the panel grows slightly past full size before it settles at 1.
    grow.SetEase(Ease::OutBack);
    uiPanel.TweenAlpha(1, OpenSeconds).SetEase(Ease::Linear);

    // The mask joins the panel only now, or it would be scaled with it.
    mask.TweenAlpha(1, OpenSeconds).SetEase(Ease::Linear).OnComplete([&mask, panel = Handle<Panel>(uiPanel)] {
        // The window may close during the fade. The handle is then empty, and the mask, still on
        // the root, has to be disposed here.
        if (panel) {
            // Index 0 draws the mask behind the panel's other children.
            panel->AddChildAt(mask, 0);
        } else {
            mask.Dispose();
        }
    });
    return mask;
}

Button& AnimationHelper::OpenPopUp(Panel& uiPanel, WindowId windowId)
{
    OpenUIAlphaScale(uiPanel).SetOnClick(Closes(windowId));
    auto& close = uiPanel.Child<Button>("btnClose");
    close.SetOnClick(Closes(windowId));
    return close;
}

}
