#include "engine/text/typesetting/Typesetting.h"

#include "engine/text/Font.h"
#include "engine/text/typesetting/RichText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace Orvo {

namespace {

// In ems. The font's own line box is made for ideographs, and far too tall for Latin text.
constexpr float LineHeight = 1.25f;
// Wrapped text that is too tall is tried again this much smaller.
constexpr float ShrinkStep = 0.96f;
constexpr float SmallestWrappedSize = 4;

// A character's measures, in ems.
struct Sort {
    char32_t character;
    // Against the character before it.
    float kerning;
    float advance;

    [[nodiscard]] bool IsBlank() const { return character == U' ' || character == U'\n'; }
};

struct Line {
    size_t first;
    size_t end;
    // In ems, without the blanks at its end.
    float width;
};

std::vector<Sort> Measure(Font& font, std::span<const RichCharacter> text)
{
    std::vector<Sort> sorts;
    sorts.reserve(text.size());
    for (const RichCharacter& rich : text) {
        if (rich.character == U'\n') {
            sorts.push_back({U'\n', 0, 0});
            continue;
        }
        const Font::Glyph glyph = font.Find(rich.character);
        const bool kerns = !sorts.empty() && !sorts.back().IsBlank();
        const float kerning = kerns ? font.Kerning(sorts.back().character, glyph.character) : 0;
        sorts.push_back({glyph.character, kerning, glyph.advance});
    }
    return sorts;
}

// Ends after a line feed, else after the last blank that fits, else inside a word that is too long.
Line TakeLine(std::span<const Sort> sorts, size_t first, float limit)
{
    Line line{first, first, 0};
    Line atBlank = line;
    float pen = 0;
    while (line.end < sorts.size()) {
        const Sort& sort = sorts[line.end];
        pen += (line.end > first ? sort.kerning : 0) + sort.advance;
        if (!sort.IsBlank() && pen > limit && line.width > 0) {
            return atBlank.width > 0 ? atBlank : line;
        }
        ++line.end;
        if (sort.character == U'\n') {
            break;
        }
        if (sort.IsBlank()) {
            atBlank = line;
        } else {
            line.width = pen;
        }
    }
    return line;
}

std::vector<Line> BreakLines(std::span<const Sort> sorts, float limit)
{
    std::vector<Line> lines{TakeLine(sorts, 0, limit)};
    while (lines.back().end < sorts.size()) {
        lines.push_back(TakeLine(sorts, lines.back().end, limit));
    }
    return lines;
}

}

Typesetting Typesetting::Make(Font& font, std::string_view text, const TextStyle& style, glm::vec2 box)
{
    const std::vector<RichCharacter> characters = ParseRichText(text, style.color);
    const std::vector<Sort> sorts = Measure(font, characters);
    const float pitch = LineHeight * style.lineSpacing;

    float em = style.fontSize;
    std::vector<Line> lines =
        BreakLines(sorts, style.wrap ? box.x / em : std::numeric_limits<float>::infinity());
    const auto belowFirstLine = [&] { return static_cast<float>(lines.size() - 1) * pitch; };
    // The leading above the first line and below the last is blank, and need not fit.
    const auto inkHeight = [&] { return 1 + belowFirstLine(); };
    while (style.wrap && inkHeight() * em > box.y && em > SmallestWrappedSize) {
        em *= ShrinkStep;
        lines = BreakLines(sorts, box.x / em);
    }
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    em = std::max(0.0f, std::min({em, width > 0 ? box.x / width : em, box.y / inkHeight()}));

    Typesetting result{
        .font = &font, .fontSize = em, .size = glm::vec2(width, LineHeight + belowFirstLine()) * em};
    const glm::vec2 room{std::isfinite(box.x) ? box.x : 0, std::isfinite(box.y) ? box.y : 0};
    // Capitals are centred in their line.
    float baseline =
        (room.y - result.size.y) * Fraction(style.verticalAlign) + (LineHeight + font.CapHeight()) / 2 * em;
    result.glyphs.reserve(sorts.size());
    for (const Line& line : lines) {
        float pen = (room.x - line.width * em) * Fraction(style.align);
        for (size_t index = line.first; index < line.end; ++index) {
            const Sort& sort = sorts[index];
            pen += index > line.first ? sort.kerning * em : 0;
            result.glyphs.push_back(
                {sort.IsBlank() ? U' ' : sort.character, characters[index].color, {pen, baseline}});
            pen += sort.advance * em;
        }
        baseline += pitch * em;
    }
    return result;
}

}
