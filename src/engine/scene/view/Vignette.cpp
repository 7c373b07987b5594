/*
 * Lays a ring of triangles between a clear inner ellipse and the border of the area, as a black
 * mesh whose alpha grows outward. Vertices are stored spoke by spoke, Bands + 1 to each, and the
 * indices rely on that order.
 */
#include "engine/scene/view/Vignette.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Orvo {

namespace {

// A multiple of eight, so that a spoke ends in each corner.
constexpr int Spokes = 32;
constexpr int Bands = 3;
// Radii are 1 at the middle of each side.
constexpr float ClearRadius = 0.9f;
constexpr float CornerRadius = std::numbers::sqrt2_v<float>;

}

void DrawVignette(DrawList& list, const Rect& area, const DrawContext& context, float strength)
{
    if (strength <= 0) {
        return;
    }
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        const float angle = 2 * std::numbers::pi_v<float> * spoke / Spokes;
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        // Stretches the spoke to the border of a square: 1 at the middle of a side, and the root
        // of 2 at 45 degrees.
        const float edgeRadius = 1 / std::max(std::abs(direction.x), std::abs(direction.y));
        for (int band = 0; band <= Bands; ++band) {
            const float radius = std::lerp(ClearRadius, edgeRadius, static_cast<float>(band) / Bands);
            // From 0 at the inner edge to 1 in a corner. The middle of a side has 0.1 / 0.514,
            // about 0.19, which makes its alpha about 0.086 of the strength.
            const float depth = (radius - ClearRadius) / (CornerRadius - ClearRadius);
            vertices.push_back({.position = area.Centre() + direction * radius * area.size / 2.0f,
                                .color = {0, 0, 0, strength * depth * std::sqrt(depth)}});
        }
        for (int band = 0; band < Bands; ++band) {
            const int here = spoke * (Bands + 1) + band;
            // The last spoke joins the first: at spoke 31, band 0, here is 124 and next is 0.
            const int next = (spoke + 1) % Spokes * (Bands + 1) + band;
            indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
        }
    }
    list.AddMesh(nullptr, vertices, indices, context);
}

}
