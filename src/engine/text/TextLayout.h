#pragma once

#include "engine/text/TextStyle.h"
#include "engine/text/typesetting/Typesetting.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Orvo {

class DrawList;
struct DrawContext;

// UTF-8 text with colour tags, set in the default font within a box. Text that would not fit shrinks. Nothing
// is worked out until it is measured or drawn.
class TextLayout {
public:
    // A side of the box that sets no limit; the text is then aligned about the box's origin.
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, glm::vec2 box);

    // Keeps what was worked out when nothing differs.
    void Set(std::string_view text, const TextStyle& style, glm::vec2 box);

    [[nodiscard]] glm::vec2 Size() const;

    // Characters, not bytes, and without the tags.
    [[nodiscard]] int CharacterCount() const;

    // Glyphs are rasterised for their size on the screen. The box's top left is the context's origin.
    void Draw(DrawList& list, const DrawContext& context,
              int characters = std::numeric_limits<int>::max()) const;

private:
    [[nodiscard]] const Typesetting& Typeset() const;
    // Notes the scale of this frame, and tells whether it differs from that of the frame before.
    [[nodiscard]] bool IsZooming(float scale) const;

    std::string text_;
    TextStyle style_;
    glm::vec2 box_{Unbounded};
    mutable Typesetting typesetting_;
    mutable float drawnScale_ = 0;
    mutable int64_t drawnFrame_ = std::numeric_limits<int64_t>::min();
};

}
