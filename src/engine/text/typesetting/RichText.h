#pragma once

#include "engine/base/Color.h"

#include <string_view>
#include <vector>

namespace Orvo {

struct RichCharacter {
    char32_t character = 0;
    Color color;
};

// Decodes UTF-8 and applies the tags <color=#RRGGBB> and </color>, which nest. Anything else in angle
// brackets is plain text, and a byte that is not UTF-8 becomes the replacement character.
[[nodiscard]] std::vector<RichCharacter> ParseRichText(std::string_view text, Color color);

}
