#pragma once

#include "engine/draw/DrawList.h"

namespace Orvo {

// Darkens an area toward its corners, whose darkness is `strength`. Only a ring is drawn, so that the clear
// middle costs nothing.
void DrawVignette(DrawList& list, const Rect& area, const DrawContext& context, float strength);

}
