/*
 * Measures and draws the glyphs of a font held in memory, using SDL_ttf. The same bytes are opened
 * twice: `ruler_` keeps one large size and no hinting and answers measures as fractions of an em,
 * while `pen_` changes size and outline as Rasterise asks. Rasterise renders the plain glyph,
 * crops it to its ink, places it relative to the pen and, where an outline is wanted, merges it
 * into its stroke.
 */
#include "core/Exception.h"
#include "engine/backend/Typeface.h"

#include <SDL_ttf.h>
#include <boost/locale/encoding_utf.hpp>

#include <algorithm>

namespace Orvo {

namespace {

// Measures come in whole pixels, so they are taken at a size where that loses nothing.
constexpr int MeasuringEm = 1000;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_ttf counts its starts, so each successful TTF_Init needs one TTF_Quit, and several typefaces
// can be open at once.
struct FontLibrary {
    FontLibrary()
    {
        if (TTF_Init() != 0) {
            throw Exception(std::string("Cannot start the font library: ") + TTF_GetError());
        }
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y)
{
    // The pitch is in bytes, so the row is found on a byte pointer before it is read as 32-bit
    // pixels.
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift;
}

// The offset is from the surface's corner.
GlyphImage CropToInk(const SDL_Surface& surface)
{
    // The box starts inside out, so the first pixel with ink sets both corners. Ink in columns 3
    // to 7 and rows 2 to 5 gives the offset (3, 2) and, as `end` is exclusive, the size (5, 4).
    glm::ivec2 first{surface.w, surface.h};
    glm::ivec2 end{0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) != 0) {
                first = {std::min(first.x, x), std::min(first.y, y)};
                end = {std::max(end.x, x + 1), y + 1};
            }
        }
    }
    // Any ink would have made this at least 1, so a glyph such as a space ends here with an empty
    // image.
    if (end.y == 0) {
        return {};
    }
    GlyphImage image{.offset = first, .size = end - first};
    image.coverage.reserve(static_cast<size_t>(image.size.x) * image.size.y);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            image.coverage.push_back(AlphaAt(surface, x, y));
        }
    }
    return image;
}

// The stroke of a glyph reaches equally far on all sides, which places it, and is hollow inside thick stems.
GlyphImage FillStroke(GlyphImage stroke, const GlyphImage& glyph)
{
    // A stroke that failed to render is empty, and the indices below would run outside it.
    if (stroke.size.x < glyph.size.x || stroke.size.y < glyph.size.y) {
        return glyph;
    }
    // A glyph of 10 by 14 in a stroke of 14 by 18 gives an inset of 2, so the stroke starts 2
    // pixels further left and up.
    const glm::ivec2 inset = (stroke.size - glyph.size) / 2;
    stroke.offset = glyph.offset - inset;
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            uint8_t& coverage = stroke.coverage[(y + inset.y) * stroke.size.x + x + inset.x];
            // The sum is an int, so 200 + 100 is capped at 255 rather than wrapping round.
            coverage = std::min(255, coverage + glyph.coverage[y * glyph.size.x + x]);
        }
    }
    return stroke;
}

class SdlTypeface final : public Typeface {
public:
    explicit SdlTypeface(std::string bytes)
        : bytes_(std::move(bytes)), ruler_(OpenFont(TTF_HINTING_NONE)), pen_(OpenFont(TTF_HINTING_LIGHT))
    {
    }

    bool Has(char32_t character) override { return TTF_GlyphIsProvided32(ruler_.get(), character) != 0; }

    float Advance(char32_t character) override
    {
        int advance = 0;
        TTF_GlyphMetrics32(ruler_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MeasuringEm;
    }

    // The library's own call knows only the old kerning table, but its shaper knows the modern one too.
    float Kerning(char32_t left, char32_t right) override
    {
        // The bars and the glyphs' own widths cancel out, which leaves what the pair adds. With
        // bars of 200, glyphs of 700 and 650 and a pair measured at 1670, this is 1670 - 1100 -
        // 1050 + 400 = -80, or -0.08 em.
        const int kerning = Width({left, right}) - Width({left}) - Width({right}) + Width({});
        return static_cast<float>(kerning) / MeasuringEm;
    }

    float CapHeight() override
    {
        // The top of a capital H, counted from the baseline.
        int top = 0;
        TTF_GlyphMetrics32(ruler_.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
        return static_cast<float>(top) / MeasuringEm;
    }

    GlyphImage Rasterise(char32_t character, int em, int outline) override
    {
        if (TTF_SetFontSize(pen_.get(), em) != 0) {
            return {};
        }
        GlyphImage glyph = Render(character, 0);
        // The surface starts at the pen, or further left where the glyph does.
        int left = 0;
        TTF_GlyphMetrics32(pen_.get(), character, &left, nullptr, nullptr, nullptr, nullptr);
        // Turns the offset from the surface's corner into one from the pen on the baseline, with y
        // downwards: ink that starts in row 12 under an ascent of 40 gets -28.
        glyph.offset += glm::ivec2(std::min(left, 0), -TTF_FontAscent(pen_.get()));
        return outline > 0 ? FillStroke(Render(character, outline), glyph) : glyph;
    }

private:
    [[nodiscard]] FontPointer OpenFont(int hinting) const
    {
        // The stream reads `bytes_` in place, so the string must stay unchanged while the font is
        // open. SDL_TRUE below hands the stream to SDL_ttf, which closes it on failure too.
        SDL_RWops* file = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        FontPointer font(TTF_OpenFontRW(file, SDL_TRUE, MeasuringEm), TTF_CloseFont);
        if (!font) {
            throw Exception(std::string("Cannot open the font: ") + TTF_GetError());
        }
        TTF_SetFontHinting(font.get(), hinting);
        return font;
    }

    // Between two bars, so that ink which overhangs the ends does not count.
    [[nodiscard]] int Width(const std::u32string& text) const
    {
        int width = 0;
        const std::string bytes = boost::locale::conv::utf_to_utf<char>(U'|' + text + U'|');
        TTF_SizeUTF8(ruler_.get(), bytes.c_str(), &width, nullptr);
        return width;
    }

    GlyphImage Render(char32_t character, int outline)
    {
        // The font keeps its outline between calls, so it is set each time, 0 included.
        TTF_SetFontOutline(pen_.get(), outline);
        // Opaque white leaves the coverage in the alpha channel, which is what CropToInk reads.
        const SurfacePointer surface(TTF_RenderGlyph32_Blended(pen_.get(), character, {255, 255, 255, 255}),
                                     SDL_FreeSurface);
        return surface ? CropToInk(*surface) : GlyphImage{};
    }

    // The order of these members matters: the library starts before the fonts open, and the fonts
    // close before their bytes and the library go.
    FontLibrary library_;
    std::string bytes_;
    FontPointer ruler_;
    FontPointer pen_;
};

}

std::unique_ptr<Typeface> Typeface::Open(std::string bytes)
{
    return std::make_unique<SdlTypeface>(std::move(bytes));
}

}
