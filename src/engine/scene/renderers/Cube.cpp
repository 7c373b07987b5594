#include "engine/scene/renderers/Cube.h"

#include "engine/scene/view/Placement.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orvo {

namespace {

// A face's picture as seen from outside. Each is upright when one quarter or half turn about x or y has
// brought it to the front.
struct Face {
    glm::vec3 normal;
    glm::vec3 right;
    glm::vec3 up;
};

const std::array<Face, 6> Faces{{
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
}};

using Quad = std::array<glm::vec2, 4>;

const Quad WholeFace{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
// In pixels of the output.
constexpr float ThinnestFace = 0.1f;

// A smaller cube in the colour of the faces' rims fills the gaps that their rounded corners leave, and makes
// the whole look rounded.
constexpr float CoreSize = 0.92f;
const glm::vec2 RimUv{0.5f, 0.02f};

// A face turned to the viewer is almost fully lit, so that a die at rest reads well.
const glm::vec3 TowardLight{-0.2f, 0.6f, -0.775f};
constexpr float Ambient = 0.66f;
constexpr float Diffuse = 0.42f;

// A quad in pixels of the output, with a fringe of one pixel that fades out, which smooths its edges without
// multisampling.
void AddSoftQuad(DrawList& list, const Sprite& sprite, const Quad& corners, const Quad& uvs,
                 const DrawContext& context)
{
    std::vector<MeshVertex> vertices;
    vertices.reserve(3 * corners.size());
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        vertices.push_back({.position = corners[corner], .uv = uvs[corner]});
    }
    const glm::vec2 centre = (corners[0] + corners[2]) / 2.0f;
    for (int from = 0; from < 4; ++from) {
        const int to = (from + 1) % 4;
        const glm::vec2 along = glm::normalize(corners[to] - corners[from]);
        glm::vec2 outward{along.y, -along.x};
        outward *= std::copysign(1.0f, glm::dot(outward, corners[from] - centre));
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({corners[from] + outward, uvs[from], {1, 1, 1, 0}});
        vertices.push_back({corners[to] + outward, uvs[to], {1, 1, 1, 0}});
        indices.insert(indices.end(), {from, to, first + 1, from, first + 1, first});
    }
    list.AddMesh(&sprite, vertices, indices, context);
}

// Draws one face of a cube with edges of `size`, if it is turned to the viewer.
void DrawFace(DrawList& list, const Placement& placement, const Face& face, float size, const Sprite& sprite,
              const Quad& uvs, const Color& color)
{
    const Pose& pose = placement.pose;
    const float handedness = std::copysign(1.0f, glm::determinant(pose.axes));
    const glm::vec3 normal =
        glm::normalize(glm::cross(pose.axes * face.up, pose.axes * face.right)) * handedness;
    const float edgePixels = size * glm::length(pose.axes[0]) * glm::length(placement.world.transform.x);
    // Written so that it also drops the faces of a cube scaled to nothing, whose normals are no numbers.
    const bool facesViewer = -normal.z * edgePixels > ThinnestFace;
    if (!facesViewer) {
        return;
    }
    Quad corners;
    std::ranges::transform(WholeFace, corners.begin(), [&](glm::vec2 uv) {
        const glm::vec3 point = face.normal / 2.0f + face.right * (uv.x - 0.5f) + face.up * (0.5f - uv.y);
        return placement.world.transform.Apply(glm::vec2(pose.Apply(point * size)));
    });
    const float light = std::min(1.0f, Ambient + Diffuse * glm::dot(normal, TowardLight));
    const Color tint = placement.world.tint * color * Color{light, light, light};
    AddSoftQuad(list, sprite, corners, uvs, {.clip = placement.world.clip, .tint = tint});
}

}

void Cube::Draw(DrawList& list, const Placement& placement) const
{
    for (size_t index = 0; index < Faces.size(); ++index) {
        if (faces[index] && !faces[index]->opaque) {
            DrawFace(list, placement, Faces[index], size * CoreSize, *faces[index],
                     {RimUv, RimUv, RimUv, RimUv}, color);
        }
    }
    for (size_t index = 0; index < Faces.size(); ++index) {
        if (faces[index]) {
            DrawFace(list, placement, Faces[index], size, *faces[index], WholeFace, color);
        }
    }
}

}
