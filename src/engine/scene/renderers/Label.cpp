/*
 * Converts the label's sizes from units to pixels, gives them to the layout with the text on every
 * draw, and draws the result in the object's flat context.
 */
#include "engine/scene/renderers/Label.h"

#include "engine/scene/view/Placement.h"

#include <cmath>

namespace Orvo {

void Label::Draw(DrawList& list, const Placement& placement) const
{
    const TextStyle style{.fontSize = fontSize * PixelsPerUnit / 10,
                          .color = {color.r, color.g, color.b},
                          .align = align,
                          .outlineWidth = outlineWidth,
                          .outlineColor = outlineColor};
    const float width = maxWidth * PixelsPerUnit;
    layout_.Set(text, style, {width, TextLayout::Unbounded});

    // The colour's alpha fades the outline and tagged text too.
    DrawContext context = placement.Flat({.a = color.a});
    // An infinite width would push the origin to infinity or, multiplied by zero, make it no
    // number.
    if (std::isfinite(width)) {
        context.transform.origin -= context.transform.x * width * Fraction(align);
    }
    layout_.Draw(list, context);
}

}
