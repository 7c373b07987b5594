#pragma once

#include "ui/window/UIView.h"

namespace Orvo {

// The least that a window class needs; nothing opens it.
class UI_template : public UIView<WindowId::Invaild> {};

namespace UI_templateSystem {

inline void InitUI(UI_template& self)
{
    self.BindPanel();
}

}

}
