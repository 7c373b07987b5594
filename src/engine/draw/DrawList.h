#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Material.h"

#include <span>

namespace Orvo {

struct Sprite;

// Where and how something is drawn. Scene objects and widgets pass it down their trees.
struct DrawContext {
    // From the drawn thing's own space (design pixels, y down) to pixels of the output.
    Affine transform;
    // In pixels of the output.
    Rect clip;
    Color tint;
};

struct MeshVertex {
    glm::vec2 position{0};
    glm::vec2 uv{0};
    Color color;
};

// One frame's textured triangles in drawing order: the only road to the screen. It drops what cannot be
// seen, picks each sprite's level, and batches by texture.
class DrawList {
public:
    static constexpr Rect WholeSprite{{0, 0}, {1, 1}};

    void AddSprite(const Sprite& sprite, const Rect& area, const DrawContext& context,
                   Material material = Material::Plain, const Rect& uv = WholeSprite);

    // A flat rectangle in the context's tint.
    void AddRect(const Rect& area, const DrawContext& context);

    // Without a sprite the triangles have only their vertices' colours.
    void AddMesh(const Sprite* sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                 const DrawContext& context, Material material = Material::Plain);
};

}
