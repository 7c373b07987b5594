/*
 * Checks which shapes a draw list keeps, how it cuts them to their clip and which level of a
 * picture it picks, without drawing a pixel. The fixture sets up a list for an output of 100 by
 * 100, a card that is not marked opaque and a wall that is. Tests add shapes, then look at the
 * items, batches and vertices that are left. Loops call Reset so that one case does not hide or
 * join the next.
 */
#include "engine/draw/DrawList.h"

#include "engine/assets/types/Sprite.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Orvo {
namespace {

using namespace testing;

class DrawListTest : public Test {
protected:
    DrawListTest() { list.Reset({100, 100}); }

    [[nodiscard]] std::vector<std::string> Drawn() const
    {
        std::vector<std::string> names;
        for (const DrawBatch& item : list.Items()) {
            names.push_back(item.paint.sprite ? item.paint.sprite->name : "rect");
        }
        return names;
    }

    [[nodiscard]] float DrawnArea() const
    {
        float area = 0;
        const auto vertices = list.Vertices();
        for (size_t index = 0; index < vertices.size(); index += 3) {
            const glm::vec2 u = vertices[index + 1].position - vertices[index].position;
            const glm::vec2 v = vertices[index + 2].position - vertices[index].position;
            // Half the cross product of two edges is the triangle's area. It is negative for
            // mirrored triangles, hence the abs.
            area += std::abs(u.x * v.y - u.y * v.x) / 2;
        }
        return area;
    }

    const Sprite card{.name = "card", .size = {20, 20}, .levels = {{0.5f, ""}, {1, ""}, {2, ""}}};
    const Sprite wall{.name = "wall", .size = {20, 20}, .opaque = true, .levels = {{1, ""}}};
    const DrawContext screen{.clip = {{0, 0}, {100, 100}}};
    const DrawContext faded{.clip = screen.clip, .tint = {1, 1, 1, 0.5f}};
    const Rect spot{{10, 10}, {20, 20}};
    DrawList list;
};

TEST_F(DrawListTest, DropsWhatCannotBeSeen)
{
    // In turn: a card that starts right where the clip ends, a fully transparent one, one shrunk
    // to a point, and one at 10 to 30 whose clip runs from 50 to 60.
    list.AddSprite(card, {{100, 0}, {20, 20}}, screen);
    list.AddSprite(card, spot, {.clip = screen.clip, .tint = {1, 1, 1, 0}});
    list.AddSprite(card, spot, {.transform = {{0, 0}, {0, 0}}, .clip = screen.clip});
    list.AddSprite(card, spot, {.clip = {{50, 50}, {10, 10}}});
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(DrawListTest, RoundingNeverTakesACoordinateBeyondItsTexture)
{
    for (int step = 0; step < 50; ++step) {
        // The scales and the steps of 1.3 put the corners at many different fractions of a pixel.
        // The sprite ends at about 92.5 at most, so the clip does not cut it.
        const Affine scaled{{0.96f, 0}, {0, 0.96027f}, glm::vec2(static_cast<float>(step) * 1.3f)};
        list.AddSprite(card, spot, {scaled, screen.clip, {}});
    }
    for (const DrawVertex& vertex : list.Vertices()) {
        ASSERT_THAT(vertex.uv.x, AllOf(Ge(0), Le(1)));
        ASSERT_THAT(vertex.uv.y, AllOf(Ge(0), Le(1)));
    }
}

TEST_F(DrawListTest, DrawsAPileOnceUnlessItsLayersAddUp)
{
    for (int layer = 0; layer < 417; ++layer) {
        list.AddSprite(card, spot, screen);
    }
    EXPECT_THAT(Drawn(), SizeIs(1));

    for (int layer = 0; layer < 2; ++layer) {
        list.AddSprite(card, spot, faded);
    }
    for (int layer = 0; layer < 2; ++layer) {
        list.AddSprite(card, spot, screen, Material::Additive);
    }
    // One card is left of the pile, since exact repeats at full tint are dropped. The two faded
    // and two additive ones make it five items, which still share a batch.
    EXPECT_THAT(Drawn(), SizeIs(5));
    EXPECT_THAT(list.Batches(), SizeIs(1));
}

TEST_F(DrawListTest, OnlyASolidUprightSpriteHidesWhatItCovers)
{
    const Rect left{{0, 0}, {50, 100}};
    list.AddSprite(card, spot, screen);
    list.AddSprite(card, {{40, 10}, {20, 20}}, screen);
    list.AddSprite(wall, left, faded);
    list.AddSprite(wall, left, screen, Material::Additive);
    list.AddSprite(wall, left, {.transform = {{1, 0.5f}, {0, 1}}, .clip = screen.clip});
    EXPECT_THAT(Drawn(), SizeIs(5));

    list.AddSprite(wall, left, screen);
    // The solid wall covers x from 0 to 50. The card at 10 to 30 and the three earlier walls go,
    // while the card at 40 to 60 sticks out and stays.
    EXPECT_THAT(Drawn(), ElementsAre("card", "wall"));
    // Misses the edges by less than 0.01, which still counts as covering them.
    list.AddRect({{0.001f, 0}, {99.99f, 100}}, screen);
    EXPECT_THAT(Drawn(), ElementsAre("rect"));
}

TEST_F(DrawListTest, CutsPicturesToTheirClipWithoutSlidingThem)
{
    const float half = std::sqrt(0.5f);
    const Rect clip{{50, 0}, {50, 100}};
    const Affine transforms[] = {
        {{1, 0}, {0, 1}, {50, 50}}, {{-1, 0}, {0, 1}, {50, 50}}, {{half, half}, {-half, half}, {50, 50}}};
    for (const Affine& transform : transforms) {
        list.Reset({100, 100});
        list.AddSprite(card, {{-10, -10}, {20, 20}}, {transform, clip, {}});
        // The clip's edge runs through the sprite's centre, so half of 20 * 20 = 400 is left, also
        // when it is mirrored or turned by 45 degrees.
        EXPECT_NEAR(DrawnArea(), 200, 0.01);
        for (const DrawVertex& vertex : list.Vertices()) {
            // Turns the uv back into a point of the uncut sprite, so a cut that shifted or
            // squeezed the picture would show as a difference.
            const glm::vec2 expected = transform.Apply(vertex.uv * 20.0f - 10.0f);
            EXPECT_GE(vertex.position.x, 49.999f);
            EXPECT_NEAR(vertex.position.x, expected.x, 0.001);
            EXPECT_NEAR(vertex.position.y, expected.y, 0.001);
        }
    }
}

TEST_F(DrawListTest, PicksTheLevelForTheSizeOnScreen)
{
    // The levels are 0.5, 1 and 2. The next one up is taken, except that 1.1 is near enough to 1
    // to stay there, and beyond 2 the largest has to do.
    for (const auto& [scale, level] :
         {std::pair{0.1f, 0}, {0.5f, 0}, {0.8f, 1}, {1.1f, 1}, {1.5f, 2}, {4.0f, 2}}) {
        SCOPED_TRACE(scale);
        const DrawContext scaled{.transform = {{scale, 0}, {0, scale}}, .clip = screen.clip};
        const MeshVertex corners[] = {{.position = {0, 0}}, {{20, 0}, {1, 0}, {}}, {{0, 20}, {0, 1}, {}}};
        list.Reset({100, 100});
        list.AddSprite(card, spot, scaled);
        list.AddMesh(&card, corners, std::array{0, 1, 2}, scaled);
        const auto hasLevel = Field(&DrawBatch::paint, Field(&Paint::level, level));
        EXPECT_THAT(std::vector(list.Items().begin(), list.Items().end()), ElementsAre(hasLevel, hasLevel));
    }
}

}
}
