#pragma once

#include "engine/scene/renderers/Renderer.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace Orvo {

// A line of text with colour tags in the scene, aligned about its object's origin.
class Label : public Renderer {
public:
    std::string text;
    // In tenths of a unit.
    float fontSize = 5;
    TextAlign align = TextAlign::Centre;
    // In design pixels.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    // In units. Longer text shrinks.
    float maxWidth = TextLayout::Unbounded;

private:
    void Draw(DrawList& list, const Placement& placement) const override;

    mutable TextLayout layout_;
};

}
