/*
 * Draws lists to real pixels to check blending, edits to bitmaps, broken pictures and the loading
 * of levels. Render lays down solid blue, lets the test add its shapes and samples one pixel in
 * each half, so whatever is clear or missing shows as blue. Some sprites name files that cannot be
 * loaded: the errors then tell which files were tried, and how often.
 */
#include "engine/EngineFixture.h"
#include "engine/assets/types/Sprite.h"
#include "engine/draw/DrawList.h"

namespace Orvo {
namespace {

using namespace testing;

// Allows 2 either way for rounding. The unary plus prints the channels as numbers, not as
// characters.
MATCHER_P3(IsColour, r, g, b, "")
{
    *result_listener << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

// Draws real pixels off screen. The sprite is solid red on the left and half-transparent green on the right.
class RenderingTest : public EngineFixture {
protected:
    static constexpr int Side = 40;

    // The middle of the picture's left and right halves, when the list has been filled over blue.
    std::pair<Pixel, Pixel> Render(const std::function<void()>& fill)
    {
        list.Reset({Side, Side});
        list.AddRect(whole, {.clip = whole, .tint = {0, 0, 1, 1}});
        fill();
        const std::vector<Pixel> pixels = backend.ReadPixels(list);
        // Row 20 starts at 40 * 40 / 2 = 800, so these are pixels 810 and 830, in columns 10 and
        // 30.
        return {pixels[Side * Side / 2 + Side / 4], pixels[Side * Side / 2 + Side * 3 / 4]};
    }

    const Ref<const Sprite> halves = Load<Sprite>("Assets/Art/Platform/halves");
    const Rect whole{{0, 0}, {Side, Side}};
    const DrawContext screen{.clip = whole};
    DrawList list;
};

TEST_F(RenderingTest, BlendsEachMaterial)
{
    const auto draw = [&](Material material, float alpha) {
        return Render(
            [&] { list.AddSprite(*halves, whole, {.clip = whole, .tint = {1, 1, 1, alpha}}, material); });
    };
    EXPECT_THAT(draw(Material::Plain, 1), Pair(IsColour(255, 0, 0), IsColour(0, 128, 127)));
    // On the right, the sprite's own half and the tint's half leave a quarter: green is 255 / 4,
    // about 64, and the blue below keeps three quarters, 191.
    EXPECT_THAT(draw(Material::Plain, 0.5f), Pair(IsColour(128, 0, 127), IsColour(0, 64, 191)));
    EXPECT_THAT(draw(Material::Additive, 1), Pair(IsColour(255, 0, 255), IsColour(0, 128, 255)));
    EXPECT_THAT(draw(Material::Silhouette, 1), Pair(IsColour(66, 50, 82), IsColour(42, 34, 178)));
}

TEST_F(RenderingTest, ShowsEditsToABitmap)
{
    Bitmap bitmap({Side, Side});
    const auto draw = [&] { list.AddBitmap(bitmap, whole, DrawList::WholeSprite, screen); };
    EXPECT_THAT(Render(draw), Pair(IsColour(0, 0, 255), IsColour(0, 0, 255)));
    // Fills the left 20 pixels of row 20, the row that Render samples. The bitmap has been drawn
    // once by now, so the edit must reach a picture that was already in use.
    std::ranges::fill(bitmap.EditRow(Side / 2).first(Side / 2), Pixel{255, 255, 0, 255});
    EXPECT_THAT(Render(draw), Pair(IsColour(255, 255, 0), IsColour(0, 0, 255)));
}

TEST_F(RenderingTest, ReportsABrokenPictureOnceAndDrawsNothingForIt)
{
    data.Write("broken.png", "\x89PNG\r\n\x1a\n cut short");
    const Sprite broken{.size = whole.size, .levels = {{1, data.Path() / "broken.png"}}};
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_THAT(Render([&] { list.AddSprite(broken, whole, screen); }).first, IsColour(0, 0, 255));
    }
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("broken.png")));
}

TEST_F(RenderingTest, LoadsNoLevelThatASpriteOnlyPassesThrough)
{
    // Each level that is loaded shows itself by an error.
    const Sprite sprite{.size = whole.size,
                        .levels = {{0.5f, "coarse.png"}, {1, "own.png"}, {2, "fine.png"}}};
    const auto drawAt = [&](float scale, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            list.Reset({Side, Side});
            list.AddSprite(sprite, {{0, 0}, whole.size * scale}, screen);
            backend.Render(list);
        }
    };
    // The sizes 0.4, 0.1 and 0.5 call for the coarse level, but their nine frames are too few to
    // load it; the 30 frames further down are enough. The sprite's return to 1.0 does not try
    // own.png again.
    for (const float scale : {1.0f, 1.1f, 0.4f, 0.1f, 0.5f, 1.0f}) {
        drawAt(scale, 3);
    }
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("own.png")));
    drawAt(0.4f, 30);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("coarse.png")));
}

}
}
