/*
 * Measures and draws a text from a typesetting that is made on first need and kept until the text,
 * style, box or default font changes. Draw chooses between crisp glyphs, which match the output's
 * pixels one to one, and glyphs of a nearby size that the transform scales. GlyphPainter then
 * fetches them from the shared atlas and paints shadow, outline and face in that order. Drawing
 * also notes the scale, which affects the choice in the next frame.
 */
#include "engine/text/TextLayout.h"

#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "engine/text/FontRegistry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace Orvo {

namespace {

// Sizes of an em, in pixels of the output. Smaller text is not drawn, and larger text is magnified.
constexpr float SmallestEm = 1;
constexpr float LargestEm = 256;
// Text that is not drawn pixel for pixel comes from a ladder of sizes, so that it does not flood the atlas.
constexpr float LowestRung = 16;
constexpr float RungsPerOctave = 2;

// The output's whole pixels leave its two scales a little apart.
bool IsUpright(const Affine& transform)
{
    // With an x scale of zero or less nothing passes, so mirrored or half-turned text isn't
    // upright. At a scale of 2 the two scales may differ by just under 0.008.
    const float tolerance = transform.x.x * 4e-3f;
    return std::abs(transform.x.y) < tolerance && std::abs(transform.y.x) < tolerance &&
           std::abs(transform.x.x - transform.y.y) < tolerance;
}

float RungAbove(float em)
{
    // Rungs are a factor of the root of 2 apart: an em of 40 has a log2 of 5.32, which goes up to
    // 5.5 and gives 45.25.
    const float rung = std::exp2(std::ceil(std::log2(em) * RungsPerOctave) / RungsPerOctave);
    return std::clamp(rung, LowestRung, LargestEm);
}

// Draws one text's glyphs, once for each of shadow, outline and face.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const DrawContext& context, const Typesetting& text, float scale, bool crisp)
        : list_(list),
          context_(context),
          face_(text.font->Face()),
          crisp_(crisp),
          axes_(context.transform.x.x, context.transform.y.y)
    {
        const float em = text.fontSize * scale;
        em_ = static_cast<int>(std::round(crisp ? em : RungAbove(em)));
        // From here on lengths are pixels of the atlas.
        density_ = crisp ? scale : static_cast<float>(em_) / text.fontSize;
        // Crisp text keeps just the origin, on a whole pixel, and Place applies the scale to
        // positions. Otherwise the transform undoes the density, so that the rung chosen doesn't
        // change the size on the screen.
        context_.transform = crisp ? Affine{.origin = glm::round(context.transform.origin)}
                                   : context.transform * Affine{{1 / density_, 0}, {0, 1 / density_}};
    }

    // Without a colour each glyph has its own.
    void Paint(std::span<const Typesetting::Glyph> glyphs, float outlineWidth, glm::vec2 offset,
               std::optional<Color> color) const
    {
        GlyphAtlas& atlas = Engine::Get().Fonts().Atlas();
        const int64_t frame = Engine::Get().FrameNumber();
        // A thin outline is held at one pixel rather than vanish. Draw turns away text below
        // SmallestEm, so em_ is at least 1 and the limits of clamp stay in order.
        const int outline =
            outlineWidth > 0 ? std::clamp(static_cast<int>(std::round(outlineWidth * density_)), 1, em_) : 0;
        DrawContext context = context_;
        for (const Typesetting::Glyph& glyph : glyphs) {
            const GlyphAtlas::Glyph ink = atlas.Find({&face_, em_, outline, glyph.character}, frame);
            if (ink.bitmap) {
                context.tint = context_.tint * color.value_or(glyph.color);
                // Pen and offset are rounded apart, so that a crisp shadow is shifted by the same
                // whole pixels under every glyph.
                const Rect area{ink.area.position + Place(glyph.pen) + Place(offset), ink.area.size};
                list_.AddBitmap(*ink.bitmap, area, ink.uv, context);
            }
        }
    }

private:
    [[nodiscard]] glm::vec2 Place(glm::vec2 point) const
    {
        return crisp_ ? glm::round(point * axes_) : point * density_;
    }

    DrawList& list_;
    DrawContext context_;
    Typeface& face_;
    bool crisp_;
    glm::vec2 axes_;
    int em_ = 0;
    float density_ = 1;
};

}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, glm::vec2 box)
    : text_(text), style_(style), box_(box)
{
}

void TextLayout::Set(std::string_view text, const TextStyle& style, glm::vec2 box)
{
    if (text != text_ || style != style_ || box != box_) {
        text_ = text;
        style_ = style;
        box_ = box;
        // Marks the typesetting as stale: Typeset compares this pointer with the default font.
        typesetting_.font = nullptr;
    }
}

glm::vec2 TextLayout::Size() const
{
    return Typeset().size;
}

int TextLayout::CharacterCount() const
{
    return static_cast<int>(Typeset().glyphs.size());
}

void TextLayout::Draw(DrawList& list, const DrawContext& context, int characters) const
{
    if (text_.empty() || characters <= 0 || context.tint.a <= 0) {
        return;
    }
    const Typesetting& text = Typeset();
    const float scale = std::max(glm::length(context.transform.x), glm::length(context.transform.y));
    const bool zooming = IsZooming(scale);
    const float em = text.fontSize * scale;
    if (!std::isfinite(em) || em < SmallestEm) {
        return;
    }
    const GlyphPainter painter(list, context, text, scale,
                               !zooming && em <= LargestEm && IsUpright(context.transform));

    // The count is above 0 here; a negative one would turn huge in this conversion.
    const auto glyphs = std::span(text.glyphs).first(std::min<size_t>(characters, text.glyphs.size()));
    // Text of size 28 that was shrunk to 21 gives 0.75, so an outline of 4 becomes 3.
    const float shrink = text.fontSize / style_.fontSize;
    const float outline = style_.outlineWidth * shrink;
    if (style_.shadowColor.a > 0) {
        painter.Paint(glyphs, outline, style_.shadowOffset * shrink, style_.shadowColor);
    }
    if (outline > 0) {
        painter.Paint(glyphs, outline, {0, 0}, style_.outlineColor);
    }
    painter.Paint(glyphs, 0, {0, 0}, std::nullopt);
}

const Typesetting& TextLayout::Typeset() const
{
    Font& font = Engine::Get().Fonts().Default();
    if (typesetting_.font != &font) {
        typesetting_ = Typesetting::Make(font, text_, style_, box_);
    }
    return typesetting_;
}

bool TextLayout::IsZooming(float scale) const
{
    const int64_t frame = Engine::Get().FrameNumber();
    // Scale 1 in frame 10 and 1.1 in frame 11 is zooming; 1.1 again in frame 12 is not, and the
    // text can be crisp again. A second draw within a frame doesn't count as zooming, since
    // drawnFrame_ is then the frame itself.
    const bool zooming = frame - 1 == drawnFrame_ && scale != drawnScale_;
    drawnFrame_ = frame;
    drawnScale_ = scale;
    return zooming;
}

}
