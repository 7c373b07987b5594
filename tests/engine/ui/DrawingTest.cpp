/*
 * Checks what the gallery's widgets put into the draw list, and which colours the backend makes of
 * it. Draw builds the list for a screen of 750 by 1334; one test reads it back as pixels, while
 * the others go through DrawAlone, which hides the gallery's other children and returns
 * rectangles. The fixture starts a new engine for each test, so widgets that DrawAlone has hidden
 * do not affect the next one.
 */
#include "engine/draw/DrawList.h"
#include "engine/ui/ToolkitTest.h"
#include "engine/ui/widgets/pictures/Image.h"

#include <cmath>

namespace Orvo {
namespace {

class WidgetDrawingTest : public ToolkitTest {
protected:
    const DrawList& Draw() { return driver->GetEngine().BuildDrawList({750, 1334}); }

    // The rectangles of what is drawn of the gallery's one widget.
    std::vector<Rect> DrawAlone(std::string_view name)
    {
        // Visibility is set both ways, so a second call with another name shows that widget again.
        for (int index = 0; index < gallery->ChildCount(); ++index) {
            gallery->ChildAt(index).visible = gallery->ChildAt(index).name == name;
        }
        std::vector<Rect> rects;
        for (const DrawBatch& item : Draw().Items()) {
            // Batches without a sprite are left out, so the result holds pictures alone.
            if (item.paint.sprite) {
                rects.push_back(item.bounds);
            }
        }
        return rects;
    }
};

TEST_F(WidgetDrawingTest, ImagesShowTheRightPartOfTheirSprite)
{
    constexpr Pixel Red{255, 0, 0, 255};
    constexpr Pixel Blue{0, 0, 255, 255};
    constexpr Pixel Grey{128, 128, 128, 255};
    constexpr Pixel Backdrop{0x20, 0x30, 0x4a, 255};
    const struct {
        const char* name;
        glm::ivec2 at;
        Pixel colour;
    } cases[] = {
        {"plain", {30, 150}, Red},
        {"flipped", {130, 150}, Blue},
        {"contain leaves a margin", {230, 120}, Backdrop},
        {"cover leaves none", {325, 115}, Red},
        {"radial, a filled part", {425, 185}, Red},
        {"radial, the rest", {425, 115}, Backdrop},
        {"additive", {530, 150}, {255, 0x30, 0x4a, 255}},
        {"turned clockwise", {670, 115}, Red},
        {"bar, the filled part", {255, 235}, Grey},
        {"bar, the rest", {265, 235}, Backdrop},
        {"beyond a clip", {150, 990}, Backdrop},
    };
    const std::vector<Pixel> pixels = driver->GetBackend().ReadPixels(Draw());
    for (const auto& [name, at, colour] : cases) {
        // The pixels lie row by row, 750 to a row, so {255, 235} is entry 235 * 750 + 255 =
        // 176505.
        EXPECT_EQ(pixels[at.y * 750 + at.x], colour) << name;
    }
}

TEST_F(WidgetDrawingTest, SlicesTileTheirBoxOnWholePixelsHoweverSmallItIs)
{
    Widget& image = At("Gallery/tiny");
    // Moves the image off the pixel grid, so that the slices have to be rounded.
    image.position += 0.3f;
    for (const glm::vec2 size : {glm::vec2(201, 99), glm::vec2(60, 20), glm::vec2(7, 300)}) {
        image.SetSize(size);
        float area = 0;
        for (const Rect& slice : DrawAlone("tiny")) {
            area += slice.size.x * slice.size.y;
            EXPECT_NEAR(slice.position.x, std::round(slice.position.x), 0.01);
            EXPECT_NEAR(slice.End().y, std::round(slice.End().y), 0.01);
        }
        // A gap would lower the sum and an overlap would raise it: 201 by 99 must give 19899, give
        // or take 1.
        EXPECT_NEAR(area, size.x * size.y, 1);
    }
}

TEST_F(WidgetDrawingTest, AHoldersObjectIsDrawnUnderItsTransformAndItsListsClip)
{
    auto& list = At<ListView>("Gallery/column");
    ToolkitContent::Fill(list, 50);
    for (int index = 0; index < list.ChildCount(); ++index) {
        auto& item = dynamic_cast<Panel&>(list.ChildAt(index));
        item.ChildAt(0).visible = false;
        item.Child<Holder>("holder").SetContent(ToolkitContent::MakeDisc());
    }
    const std::vector<Rect> discs = DrawAlone("column");
    // Items start 110 apart from 530, so the fourth, at 860, still shows in the 400 high view and
    // the fifth, at 970, does not. The assertion also guards front() against an empty result.
    ASSERT_EQ(discs.size(), 4);
    EXPECT_NEAR(discs.front().Centre().x, 90, 0.01);
    EXPECT_NEAR(discs.front().Centre().y, 564, 0.01);
    EXPECT_NEAR(discs.front().size.x, 42, 0.01);
}

}
}
