#pragma once

#include "engine/ui/widgets/Button.h"
#include "ui/window/UIView.h"

namespace Orvo {

// One button that leads to the hall. The game needs no login, so nothing opens it.
class UILogin : public UIView<WindowId::UILogin> {
public:
    Handle<Button> btnLogin;
};

namespace UILoginSystem {

void InitUI(UILogin& self);

}

}
