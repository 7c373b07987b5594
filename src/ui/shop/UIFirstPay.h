#pragma once

#include "engine/ui/widgets/Button.h"
#include "ui/window/UIView.h"

namespace Orvo {

// The pop-up that offers the one-time pack of coins and dice.
class UIFirstPay : public UIView<WindowId::UIFirstPay> {
public:
    Handle<Button> btnClose;
};

namespace UIFirstPaySystem {

void InitUI(UIFirstPay& self);

}

}
