#pragma once

#include "engine/ui/Widget.h"

namespace Orvo {

// Draws a sprite: whole, sliced in nine, or filled in part.
class Image : public Widget {
public:
    float fillAmount = 1;
};

}
