#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <limits>
#include <string_view>

namespace Orvo {

class DrawList;
struct DrawContext;

enum class TextAlign { Start, Centre, End };

// Lengths are design pixels.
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

// UTF-8 text with colour tags, set in the default font within a box. Text that would not fit shrinks.
class TextLayout {
public:
    // A side of the box that sets no limit; the text is then aligned about the box's origin.
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, glm::vec2 box);

    [[nodiscard]] glm::vec2 Size() const;

    // Characters, not bytes, and without the tags.
    [[nodiscard]] int CharacterCount() const;

    // Glyphs are rasterised for their size on the screen. The box's top left is the context's origin.
    void Draw(DrawList& list, const DrawContext& context,
              int characters = std::numeric_limits<int>::max()) const;
};

}
