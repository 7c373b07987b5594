#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvo {

// The ink of one glyph.
struct GlyphImage {
    // Of its top left corner from the pen on the baseline, y down.
    glm::ivec2 offset{0};
    glm::ivec2 size{0};
    // Row by row.
    std::vector<uint8_t> coverage;
};

// Measures and rasterises the glyphs of one font file, and needs no display. A Font owns it and remembers
// its answers. Measures are in ems.
class Typeface {
public:
    // Throws when the bytes are not a font.
    [[nodiscard]] static std::unique_ptr<Typeface> Open(std::string bytes);

    virtual ~Typeface() = default;

    [[nodiscard]] virtual bool Has(char32_t character) = 0;
    [[nodiscard]] virtual float Advance(char32_t character) = 0;
    [[nodiscard]] virtual float Kerning(char32_t left, char32_t right) = 0;
    [[nodiscard]] virtual float CapHeight() = 0;

    // `em` and `outline` are pixels. With an outline the glyph is solid, and that much fatter all round.
    [[nodiscard]] virtual GlyphImage Rasterise(char32_t character, int em, int outline) = 0;
};

}
