#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace Orvo {

// What the driver can tell of a widget at one moment.
struct WidgetInfo {
    // It and all its ancestors are visible.
    bool shown = false;
    // A tap would hit it.
    bool reachable = false;
    bool grayed = false;
    bool selected = false;
    // A field's text or a button's title.
    std::string text;
    // Of an image, a loader or a button's icon.
    std::string url;
    // In pixels of the screen.
    Rect rect;
    std::vector<std::string> children;
};

}
