#pragma once

#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace Orvo {

class Font;

// Where each character of a text goes, in design pixels from the top left of its box.
struct Typesetting {
    struct Glyph {
        char32_t character;
        Color color;
        // On the baseline.
        glm::vec2 pen;
    };

    // An infinite side of the box sets no limit.
    [[nodiscard]] static Typesetting Make(Font& font, std::string_view text, const TextStyle& style,
                                          glm::vec2 box);

    Font* font = nullptr;
    // One for every character, blank or not.
    std::vector<Glyph> glyphs;
    // The style's, or less when the text had to shrink.
    float fontSize = 0;
    glm::vec2 size{0};
};

}
