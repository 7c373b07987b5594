#pragma once

#include "core/async/OrvoTask.h"
#include "engine/ui/motion/TypingEffect.h"
#include "ui/window/UIView.h"

#include <optional>

namespace Orvo {

struct GuideConfig;

// One step of the tutorial: a typed tip, and for a step with a hand, a hole over the control to press.
// Its background takes every other tap.
class UIGuide : public UIView<WindowId::UIGuide>, public IDestroy {
public:
    // Null for a step without a row.
    const GuideConfig* guideConfig = nullptr;
    Handle<Panel> tipCom;
    Handle<Widget> npc;
    Handle<TextField> txtTip;
    Handle<Widget> mask;
    Handle<Widget> handL;
    Handle<Widget> handR;
    std::optional<TypingEffect> typingEffect;
};

namespace UIGuideSystem {

void InitUI(UIGuide& self);
// Advances the tutorial, whatever closed the window, unless the application quits.
void Destroy(UIGuide& self);
OrvoTask<> ShowHand(UIGuide& self, int guideId);
void ShowTips(UIGuide& self);
// Moves the tip up or down from its row's place, as little as will keep it off the hole and the controls
// of the windows beneath.
OrvoTask<> PlaceTip(UIGuide& self);
void OnClickBg(UIGuide& self);

}

}
