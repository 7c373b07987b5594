#pragma once

#include "engine/draw/DrawList.h"

namespace Orvo {

// Draws a sprite eaten away by blotches with glowing edges: whole at an `amount` of 0 and gone at 1.
void DrawDissolving(DrawList& list, const Sprite& sprite, const Rect& area, const DrawContext& context,
                    float amount);

}
