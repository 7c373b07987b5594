/*
 * Draws a sprite as a fixed grid of cells that fade out as a moving front passes them. A noise
 * value for each vertex, made once and shared by later calls, decides when it goes. DrawDissolving
 * compares it with the front to colour two meshes, the picture and an additive glow, and
 * VisibleCells drops the cells with nothing to show.
 */
#include "engine/scene/view/Dissolve.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace Orvo {

namespace {

constexpr int Cells = 56;
constexpr int Side = Cells + 1;
constexpr float BlotchesAcross = 3.3f;
// Widths within the noise's range of 0 to 1.
constexpr float FadeWidth = 0.1f;
constexpr float GlowWidth = 0.26f;
constexpr Color Glow{1, 0.55f, 0.12f};

glm::vec2 GridUv(int index)
{
    return glm::vec2(index % Side, index / Side) / static_cast<float>(Cells);
}

// When each vertex of the grid goes, from 0 to 1.
std::vector<float> MakeNoise()
{
    std::vector<float> noise;
    for (int index = 0; index < Side * Side; ++index) {
        const glm::vec2 point = GridUv(index) * BlotchesAcross;
        noise.push_back(glm::perlin(point) + 0.3f * glm::perlin(point * 2.3f + 7.0f));
    }
    // These are copies, so that rewriting the values in place doesn't shift the range.
    const auto [lowest, highest] = std::ranges::minmax(noise);
    for (float& value : noise) {
        value = (value - lowest) / (highest - lowest);
    }
    return noise;
}

std::vector<int> VisibleCells(const std::vector<MeshVertex>& grid)
{
    std::vector<int> indices;
    for (int cell = 0; cell < Cells * Cells; ++cell) {
        // A row has one more vertex than it has cells: cell 57 is row 1, column 1, so its first
        // corner is 57 + 1 = 58.
        const int first = cell / Cells * Side + cell % Cells;
        const std::array corners{first, first + 1, first + Side + 1, first, first + Side + 1, first + Side};
        // One visible corner is enough, since the fade runs across the cell.
        if (std::ranges::any_of(corners, [&](int corner) { return grid[corner].color.a > 0; })) {
            indices.insert(indices.end(), corners.begin(), corners.end());
        }
    }
    return indices;
}

}

void DrawDissolving(DrawList& list, const Sprite& sprite, const Rect& area, const DrawContext& context,
                    float amount)
{
    if (amount <= 0) {
        list.AddSprite(sprite, area, context);
        return;
    }
    if (amount >= 1) {
        return;
    }
    static const std::vector<float> noise = MakeNoise();
    // The front starts far enough below zero for the glow to come in gradually.
    const float front = std::lerp(-GlowWidth, 1.0f, amount);

    std::vector<MeshVertex> body;
    std::vector<MeshVertex> glow;
    for (int index = 0; index < Side * Side; ++index) {
        const glm::vec2 uv = GridUv(index);
        const glm::vec2 position = area.position + uv * area.size;
        // Halfway, the front is at 0.37. A vertex at 0.5 is 0.13 ahead: still opaque, with a heat
        // of 0.13 / 0.16, about 0.81. One at 0.42 is 0.05 ahead: half faded, at full heat.
        const float ahead = noise[index] - front;
        const float left = std::clamp(ahead / FadeWidth, 0.0f, 1.0f);
        const float heat = std::clamp((GlowWidth - ahead) / (GlowWidth - FadeWidth), 0.0f, 1.0f);
        body.push_back(
            {position, uv, {1, std::lerp(1.0f, Glow.g, heat), std::lerp(1.0f, Glow.b, heat), left}});
        glow.push_back({position, uv, {Glow.r, Glow.g, Glow.b, left * heat}});
    }
    list.AddMesh(&sprite, body, VisibleCells(body), context);

    // The glow is the picture itself, tinted, so that it keeps to the picture's shape. Dark colours need more
    // than one coat to shine.
    constexpr int Coats = 2;
    const std::vector<int> edge = VisibleCells(glow);
    for (int coat = 0; coat < Coats; ++coat) {
        list.AddMesh(&sprite, glow, edge, context, Material::Additive);
    }
}

}
