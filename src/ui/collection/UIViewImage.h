#pragma once

#include "engine/ui/widgets/Button.h"
#include "ui/window/UIView.h"

namespace Orvo {

// The preview of a complete picture, whose id is the payload, with the offer to hang it in the hall.
class UIViewImage : public UIView<WindowId::UIViewImage> {
public:
    Handle<Button> btnYes;
    Handle<Button> btnNo;
};

namespace UIViewImageSystem {

void InitUI(UIViewImage& self);

}

}
