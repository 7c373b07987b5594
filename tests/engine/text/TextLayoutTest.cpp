/*
 * Checks how tagged text is parsed, laid out in a box and turned into glyph quads from a shared
 * atlas. A layout is measured through Size and CharacterCount without drawing; DrawText draws it
 * at a chosen scale for the tests on pixels and on the atlas. The last two draw over many frames
 * to see how the atlas copes with many sizes.
 */
#include "engine/text/TextLayout.h"

#include "core/Exception.h"
#include "engine/EngineFixture.h"
#include "engine/draw/DrawList.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/typesetting/RichText.h"
#include "support/IsNear.h"

#include <glm/common.hpp>

#include <set>

namespace Orvo {
namespace {

constexpr glm::vec2 NoBox{TextLayout::Unbounded};

class TextLayoutTest : public EngineFixture {
protected:
    const DrawList& DrawText(const TextLayout& text, float scale = 1, int characters = 1000)
    {
        list_.Reset({4000, 4000});
        text.Draw(list_,
                  {.transform = {{scale, 0}, {0, scale}, {1000.3f, 1000.3f}}, .clip = {{0, 0}, {4000, 4000}}},
                  characters);
        return list_;
    }

    [[nodiscard]] static float Width(std::string_view text)
    {
        return TextLayout(text, {.fontSize = 40}, NoBox).Size().x;
    }

private:
    DrawList list_;
};

TEST(RichTextTest, ColourTagsNestAndAllElseIsPlainText)
{
    struct Case {
        std::string_view text;
        std::u32string_view characters;
        // White, red or green, for each character.
        std::string_view colours;
    };
    // In the first case d goes back to the outer red once the inner tag closes, and e to white. A
    // closing tag with nothing open, a colour that is not hex and an unfinished tag stay as text.
    // Each byte of broken UTF-8 becomes one replacement character, so the cut-off sequence at the
    // end gives two.
    const Case cases[] = {
        {"a<color=#FF0000>b<color=#00ff00>c</color>d</color>e", U"abcde", "wrgrw"},
        {"<color=#ff0000>é♠", U"é♠", "rr"},
        {"<b></color>", U"<b></color>", "wwwwwwwwwww"},
        {"<color=red>", U"<color=red>", "wwwwwwwwwww"},
        {"<color=#ff", U"<color=#ff", "wwwwwwwwww"},
        {"\xff"
         "a\xc3"
         "b\xe2\x99",
         U"\uFFFDa\uFFFDb\uFFFD\uFFFD", "wwwwww"},
    };
    for (const Case& test : cases) {
        std::u32string characters;
        std::string colours;
        for (const RichCharacter& rich : ParseRichText(test.text, {})) {
            characters += rich.character;
            // Of the three colours only white has any blue, so blue is tested first.
            colours += rich.color.b == 1 ? 'w' : rich.color.r == 1 ? 'r' : 'g';
        }
        EXPECT_EQ(characters, test.characters) << test.text;
        EXPECT_EQ(colours, test.colours) << test.text;
    }
}

TEST_F(TextLayoutTest, KernsWrapsAndShrinks)
{
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.2f);

    const TextStyle plain{.fontSize = 40};
    const TextStyle wrapped{.fontSize = 40, .wrap = true};
    const float word = Width("dealer");
    // A line is 50 high at this size, and the empty one between the two words counts: 3 * 50 =
    // 150.
    EXPECT_THAT(TextLayout("dealer\n\nwins", plain, NoBox).Size(), IsNear(glm::vec2(word, 150)));
    // The spaces at the break add nothing to the width, which stays that of one word.
    EXPECT_THAT(TextLayout("dealer  dealer", wrapped, {word * 1.9f, 200}).Size(),
                IsNear(glm::vec2(word, 100)));
    // A word too long for the box is broken inside, here into two lines.
    EXPECT_EQ(TextLayout("dealerdealer", wrapped, {word * 1.05f, 200}).Size().y, 100);
    EXPECT_THAT(TextLayout("dealer", plain, {word / 2, 200}).Size(), IsNear(glm::vec2(word / 2, 25)));

    const glm::vec2 squeezed = TextLayout("the dealer must draw to sixteen", wrapped, {200, 70}).Size();
    EXPECT_LE(squeezed.x, 200);
    EXPECT_NEAR(squeezed.y, 70, 10);

    // Boxes without usable room must still end the fitting and keep every character.
    for (const glm::vec2 box : {glm::vec2(0), glm::vec2(-5), glm::vec2(1, TextLayout::Unbounded)}) {
        EXPECT_EQ(TextLayout("no room", wrapped, box).CharacterCount(), 7);
    }
}

TEST_F(TextLayoutTest, CapitalsAreCentredAndDrawnPixelForPixelWithTheirOutlineRoundThem)
{
    const TextLayout text("H", {.fontSize = 40, .outlineWidth = 4}, {200, 100});
    for (const float scale : {0.5f, 0.77f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        const DrawList& list = DrawText(text, scale);
        ASSERT_EQ(list.Items().size(), 2);
        const Rect outline = list.Items()[0].bounds;
        const Rect face = list.Items()[1].bounds;
        // The allowance covers the offset of 0.3 and the rounding to whole pixels.
        EXPECT_LE(glm::distance(face.Centre(), 1000.0f + glm::vec2(100, 50) * scale), 1.5f);
        EXPECT_THAT(outline.Centre(), IsNear(face.Centre()));
        // The outline is rounded to whole pixels on each side: at 0.77 it is 4 * 0.77 = 3.08, so
        // 3, and the quad grows by 6.
        EXPECT_THAT(outline.size, IsNear(face.size + 2 * std::round(4 * scale)));

        const auto quad = list.Vertices().subspan(list.Items()[1].first);
        EXPECT_EQ(face.position, glm::round(face.position));
        // Corners 0 and 2 are opposite, so this is the glyph's extent in atlas pixels. Equal to
        // its size on screen, it means no resampling.
        EXPECT_THAT((quad[2].uv - quad[0].uv) * float{GlyphAtlas::PageSide}, IsNear(face.size));
    }
}

TEST_F(TextLayoutTest, CountsAndRevealsCharactersEvenWhereTheFontLacksThem)
{
    const TextLayout text("<color=#ff0000>é</color> 中\xff\t😀", {}, NoBox);
    // The tags do not count, while the stray byte does. Space and tab have no quad, which leaves 4
    // items of 6 characters, and 2 among the first 3.
    EXPECT_EQ(text.CharacterCount(), 6);
    EXPECT_EQ(DrawText(text).Items().size(), 4);
    EXPECT_EQ(DrawText(text, 1, 3).Items().size(), 2);
    EXPECT_THROW(engine.Fonts().Register("None", "missing"), Exception);
}

TEST_F(TextLayoutTest, AZoomRasterisesFewSizes)
{
    const TextLayout text("W", {.fontSize = 60}, NoBox);
    for (int frame = 1; frame <= 120; ++frame) {
        // Scale and font size together ask for 1 to 120 pixels, one more each frame. At most 8
        // rasters may serve them all.
        EXPECT_EQ(DrawText(text, static_cast<float>(frame) / 60).Items().size(), 1);
        RunFrames(1);
    }
    EXPECT_LE(engine.Fonts().Atlas().GlyphCount(), 8);
}

TEST_F(TextLayoutTest, AFullAtlasReusesItsPagesAndLosesNoGlyph)
{
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::set<const Bitmap*> pages;
    int drawn = 0;
    // Sizes 256 down to 241 are 16 alphabets, or 416 different glyphs.
    for (int size = 256; size > 240; --size) {
        const TextLayout text(letters, {.fontSize = static_cast<float>(size), .wrap = true}, {2000, 2000});
        for (const DrawBatch& item : DrawText(text).Items()) {
            pages.insert(item.paint.bitmap);
            ++drawn;
        }
        RunFrames(1);
    }
    EXPECT_EQ(drawn, 16 * letters.size());
    // Every page gets used and no further one is made, so the later glyphs must take the place of
    // earlier ones, as the lower glyph count below confirms.
    EXPECT_EQ(pages.size(), GlyphAtlas::MaxPages);
    EXPECT_LT(engine.Fonts().Atlas().GlyphCount(), drawn);
}

}
}
