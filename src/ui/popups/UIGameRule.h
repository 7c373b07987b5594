#pragma once

#include "engine/ui/widgets/Button.h"
#include "ui/window/UIView.h"

namespace Orvo {

// The pop-up with the rules text.
class UIGameRule : public UIView<WindowId::UIGameRule> {
public:
    Handle<Button> btnClose;
};

namespace UIGameRuleSystem {

void InitUI(UIGameRule& self);

}

}
