#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

namespace Orvo {

// A flat colour that takes touches, except in a hole where a sibling lies.
class Shade : public Widget {
public:
    Shade(Stage& stage, const WidgetSpec& spec);

private:
    // In the shade's own space; empty when there is none.
    [[nodiscard]] Rect Hole() const;

    void DrawContent(DrawList& list, const DrawContext& context) override;
    [[nodiscard]] Widget* HitContent(glm::vec2 point) override;

    Color color_;
    std::string holeName_;
};

}
