/*
 * Checks what the scene hands to the draw list and, in the last test, the pixels that come of it.
 * Objects are placed with Put and drawn alone for order and culling, or drawn through the Showcase
 * scene's camera for placement and shading. Expected positions follow from a picture of 750 by
 * 1334 pixels.
 */
#include "engine/scene/SceneTest.h"
#include "engine/scene/attachments/Camera.h"

#include <algorithm>
#include <set>

namespace Orvo {
namespace {

using testing::ElementsAre;

class SceneViewTest : public SceneTest {
protected:
    static SpriteRenderer& Put(SceneObject& parent, const std::string& sprite, glm::vec3 position,
                               int order = 0)
    {
        auto& renderer = Child(parent).Add<SpriteRenderer>();
        renderer.sprite = Showcase<Sprite>(sprite);
        renderer.sortingOrder = order;
        renderer.Owner().localPosition = position;
        return renderer;
    }
};

TEST_F(SceneViewTest, DrawsByOrderThenFarToNearThenTreeOrder)
{
    SceneObject& root = SceneObject::Create("root");
    // First in the tree and far from the rest in depth, yet drawn last, because the sorting order
    // outranks both. Among the others a smaller z is nearer, so z 1 comes first and z -100 last.
    Put(root, "face5", {0, 0, 50}, 1);
    Put(root, "face4", {0, 0, -100});
    Put(root, "face2", {0, 0, 0});
    Put(root, "face3", {0, 0, 0});
    Put(root, "face1", {0, 0, 1});
    EXPECT_THAT(DrawnSprites(root), ElementsAre("face1", "face2", "face3", "face4", "face5"));
}

TEST_F(SceneViewTest, OnlyTheTopOfEachPileIsDrawnThoughTheirDepthsInterleave)
{
    SceneObject& root = SceneObject::Create("root");
    for (int card = 0; card < 200; ++card) {
        // The two piles step in depth at different rates, so sorting mixes their cards. Each card
        // must be matched against its own pile and not just against the next one drawn.
        Put(root, "card", {2, 0, -0.0002f * card});
        Put(root, "card", {-2, 0, -0.0001f * card});
    }
    EXPECT_EQ(DrawAlone(root).Items().size(), 2);

    // Children alternate between the piles, so 10 and 20 both lie in the right one. Turned by 5
    // degrees or shifted by 2 pixels they stick out from under the top card, and 2 items become 4.
    root.ChildAt(10).SetLocalRotation({0, 0, 5});
    root.ChildAt(20).localPosition.y = 0.02f;
    EXPECT_EQ(DrawAlone(root).Items().size(), 4);
}

TEST_F(SceneViewTest, TheCameraPlacesTheSceneWithYUpAndLeavesLentObjectsOut)
{
    Scenes().LoadScene("Showcase");
    SceneObject& root = SceneObject::Create("root");
    Put(root, "card", {1, 2, -30}, 1000);
    // Half the height, 667 pixels, spans 13.34 units, which makes 50 pixels a unit. The card lies
    // 2 units left of the camera and 2 above it, so 100 pixels left and 100 up from the middle.
    Scenes().MainCamera()->orthographicSize = 13.34f;
    Scenes().MainCamera()->Owner().localPosition.x = 3;
    const auto topmost = [this] { return Draw().Items().back().bounds; };

    const Rect card = topmost();
    EXPECT_THAT(card.Centre(), IsNear(glm::vec2(375 - 100, 667 - 100)));
    EXPECT_THAT(card.size, IsNear(glm::vec2(50, 50)));
    Scenes().Lend(root);
    EXPECT_NE(topmost(), card);
}

TEST_F(SceneViewTest, ACubeShowsOnlyTheFacesTurnedToTheViewer)
{
    Scenes().LoadScene("Showcase");
    SceneObject& die = *Scenes().Find("Die");
    // Opposite faces add up to seven, so no expected set holds both of such a pair. Sets are
    // compared because the drawing order does not matter here.
    const std::pair<glm::vec3, std::set<std::string>> turns[] = {
        {{0, 0, 0}, {"face1"}},
        {{0, 180, 0}, {"face6"}},
        {{0, 90, 0}, {"face3"}},
        {{0, -90, 0}, {"face4"}},
        {{-90, 0, 0}, {"face2"}},
        {{90, 0, 0}, {"face5"}},
        {{-30, 30, 0}, {"face1", "face3", "face2"}},
    };
    for (const auto& [rotation, faces] : turns) {
        die.SetLocalRotation(rotation);
        const std::vector<std::string> drawn = DrawnSprites(die);
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()), faces);
    }
    die.localScale = glm::vec3(0);
    EXPECT_TRUE(DrawAlone(die).Items().empty());
}

TEST_F(SceneViewTest, TheShowcaseDissolvesAndDarkensOnlyTowardTheCorners)
{
    constexpr glm::ivec2 Size{750, 1334};
    Scenes().LoadScene("Showcase");
    const auto picture = [&] { return backend.ReadPixels(Draw()); };
    // Pixels brighter than the felt, in the square of the dissolving card.
    const auto cardPixels = [&] {
        const std::vector<Pixel> pixels = picture();
        ptrdiff_t count = 0;
        // Rows 277 to 576 and columns 55 to 354 make a square of 300 by 300 pixels.
        for (size_t y = 277; y < 577; ++y) {
            count += std::ranges::count_if(std::span(pixels).subspan(y * Size.x + 55, 300),
                                           [](Pixel pixel) { return pixel.r > 128; });
        }
        return count;
    };

    const ptrdiff_t whole = cardPixels();
    RunFrames(33);
    // Half a second in, the card must be partly gone; the wide bounds leave the exact pattern
    // open.
    EXPECT_THAT(cardPixels(), testing::AllOf(testing::Gt(whole / 5), testing::Lt(whole * 4 / 5)));
    RunFrames(30);
    EXPECT_EQ(cardPixels(), 0);

    const std::vector<Pixel> plain = picture();
    Scenes().MainCamera()->postProcessing = true;
    // No frame runs between the two pictures, so the post-processing is all that differs.
    const std::vector<Pixel> shaded = picture();
    const size_t middle = Size.y / 2 * Size.x + Size.x / 2;
    EXPECT_EQ(shaded[middle], plain[middle]);
    // The first and last pixels are opposite corners, where the green must drop to half.
    EXPECT_NEAR(shaded.front().g, plain.front().g * 0.5, 3);
    EXPECT_NEAR(shaded.back().g, plain.back().g * 0.5, 3);
}

}
}
