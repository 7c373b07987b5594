#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Orvo {

enum class TextAlign { Start, Centre, End };

// The share of the spare room that lies before the text.
[[nodiscard]] constexpr float Fraction(TextAlign align)
{
    return static_cast<float>(align) / 2;
}

// How a text looks. Lengths are design pixels.
struct TextStyle {
    float fontSize = 28;
    Color color;
    TextAlign align = TextAlign::Centre;
    TextAlign verticalAlign = TextAlign::Centre;
    float lineSpacing = 1;
    bool wrap = false;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    glm::vec2 shadowOffset{0};
    Color shadowColor{0, 0, 0, 0};

    bool operator==(const TextStyle&) const = default;
};

}
