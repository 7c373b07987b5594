#pragma once

#include "engine/backend/Typeface.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Orvo {

// A typeface and what has been measured of it, in ems. Owned by the FontRegistry.
class Font {
public:
    struct Glyph {
        // The character itself, or a stand-in where the font lacks it.
        char32_t character = 0;
        float advance = 0;
    };

    explicit Font(std::string bytes);

    [[nodiscard]] Glyph Find(char32_t character);
    [[nodiscard]] float Kerning(char32_t left, char32_t right);
    [[nodiscard]] float CapHeight() const { return capHeight_; }
    [[nodiscard]] Typeface& Face() { return *face_; }

private:
    std::unique_ptr<Typeface> face_;
    float capHeight_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, float> kernings_;
};

}
