#include "engine/draw/Overdraw.h"

#include "engine/EngineFixture.h"
#include "engine/assets/types/Sprite.h"

#include <random>

namespace Orvo {
namespace {

constexpr int Side = 400;
constexpr Rect Whole{{0, 0}, {Side, Side}};

// The same triangles, but none marked as a rectangle that may be cut, and each as large as the output so
// that none is moved.
DrawList Uncuttable(const DrawList& list)
{
    DrawList copy;
    copy.Reset(list.OutputSize());
    for (const DrawBatch& item : list.Items()) {
        const auto vertices = list.Vertices().subspan(item.first, item.count);
        std::vector<DrawVertex> padded{{}, {}, {.position = Whole.End()}};
        padded.insert(padded.end(), vertices.begin(), vertices.end());
        copy.AddTriangles(item.paint, padded);
    }
    return copy;
}

int Difference(Pixel a, Pixel b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

using OverdrawTest = EngineFixture;

// The plaque has a clear margin, a hole, a half-transparent pane, a gradient and solid stripes.
TEST_F(OverdrawTest, LeavesThePictureAsItWas)
{
    constexpr int Tolerance = 8;
    const Ref<const Sprite> plaque = Load<Sprite>("Assets/Art/Platform/plaque");
    std::minstd_rand random;
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };

    for (int scene = 0; scene < 20; ++scene) {
        DrawList list;
        list.Reset({Side, Side});
        for (int layer = 0; layer < 6; ++layer) {
            const Affine place{{between(1, 3) * (layer % 2 == 0 ? 1.0f : -1.0f), 0},
                               {0, between(1, 3)},
                               {between(100, 300), between(100, 300)}};
            list.AddRect({{-20, -20}, {15, 15}}, {place, Whole, {0, between(0, 1), 1, 0.8f}});
            list.AddSprite(*plaque, {-plaque->size / 2.0f, plaque->size},
                           {place, Whole, {1, between(0.5f, 1), 1, layer == 3 ? 0.6f : 1}},
                           layer == 4 ? Material::Additive : Material::Plain,
                           layer == 2 ? Rect{{0.25f, 0.1f}, {0.5f, 0.8f}} : DrawList::WholeSprite);
        }
        const std::vector<Pixel> trimmed = backend.ReadPixels(list);
        const std::vector<Pixel> plain = backend.ReadPixels(Uncuttable(list));
        for (size_t index = 0; index < plain.size(); ++index) {
            ASSERT_LE(Difference(trimmed[index], plain[index]), Tolerance)
                << "scene " << scene << " at " << index % Side << ", " << index / Side;
        }
    }
}

TEST_F(OverdrawTest, TexturesOnlyWhatIsDetailedAndCanBeSeen)
{
    // From the left, a quarter each: clear, flat, and twice striped.
    constexpr int Texels = 64;
    std::vector<Pixel> pixels(size_t{Texels} * Texels);
    for (size_t index = 0; index < pixels.size(); ++index) {
        const size_t quarter = index % Texels * 4 / Texels;
        const uint8_t red = quarter > 1 && index % 2 == 0 ? 0 : 200;
        pixels[index] = quarter == 0 ? Pixel{} : Pixel{red, 0, 0, 255};
    }
    const Coverage coverage = Coverage::Measure(pixels, {Texels, Texels});
    const Sprite sprite{.size = {Texels, Texels}, .levels = {{1, ""}}};
    DrawList list;
    list.Reset({Side, Side});
    for (const float shade : {0.5f, 1.0f}) {
        list.AddSprite(sprite, Whole, {.clip = Whole, .tint = {shade, shade, shade, 1}});
    }

    DrawList trimmed;
    TrimOverdraw(list, [&](const Paint&) -> const Coverage& { return coverage; }, trimmed);
    float textured = 0;
    for (const DrawBatch& item : trimmed.Items()) {
        // Each part is six vertices, with opposite corners first and third.
        for (size_t first = item.first; item.paint.sprite && first < item.first + item.count; first += 6) {
            const glm::vec2 size =
                trimmed.Vertices()[first + 2].position - trimmed.Vertices()[first].position;
            textured += size.x * size.y / (Side * Side);
        }
    }
    // The upper sprite's stripes, and of the two sprites the cells along the borders between the quarters.
    EXPECT_GE(textured, 0.5f);
    EXPECT_LE(textured, 0.5f + 5.0f / 16);
}

}
}
