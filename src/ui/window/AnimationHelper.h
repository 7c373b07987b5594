#pragma once

#include "engine/ui/widgets/Button.h"
#include "ui/WindowId.h"

namespace Orvo {

// The opening effect of pop-up windows.
namespace AnimationHelper {

// A dark full-screen mask on top of the UI root.
Widget& UIPanelAddBgMask();

// Fades and scales the panel in over a new mask, which it returns and which goes with the panel.
Widget& OpenUIAlphaScale(Panel& uiPanel);

// The same, and lets the mask and the panel's close button, which it returns, close the window.
Button& OpenPopUp(Panel& uiPanel, WindowId windowId);

}

}
