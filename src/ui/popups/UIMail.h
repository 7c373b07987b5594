#pragma once

#include "ui/window/AnimationHelper.h"
#include "ui/window/UIView.h"

namespace Orvo {

// The mail pop-up. There is never any mail.
class UIMail : public UIView<WindowId::UIMail> {
public:
    Handle<Button> btnClose;
};

namespace UIMailSystem {

inline void InitUI(UIMail& self)
{
    self.btnClose = AnimationHelper::OpenPopUp(self.BindPanel(), WindowId::UIMail);
}

}

}
