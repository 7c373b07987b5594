#pragma once

#include "ui/bars/BarredView.h"

namespace Orvo {

// The home screen, with the picture that the player chose for it.
class UIHall : public BarredView<WindowId::UIHall> {
public:
    Handle<Button> btnFirstPay;
};

namespace UIHallSystem {

void InitUI(UIHall& self);

}

}
