#pragma once

#include "app/config/ConfigRows.h"
#include "core/async/OrvoTask.h"
#include "ui/window/UIView.h"

namespace Orvo {

// The effect of a landing on the MapNode that is its payload. It closes itself, and hands the node on to
// the window of the node's item.
class UIMapEvent : public UIView<WindowId::UIMapEvent> {};

namespace UIMapEventSystem {

void InitUI(UIMapEvent& self);
OrvoTask<> coPlayEnd(UIMapEvent& self, MapNode node);

}

}
