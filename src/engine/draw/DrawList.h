#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Material.h"

#include <span>
#include <vector>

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

// A vertex in pixels of the output. A colour without alpha adds its light, so additive things need no
// blend mode of their own.
struct DrawVertex {
    glm::vec2 position{0};
    Pixel color;
    glm::vec2 uv{0};

    bool operator==(const DrawVertex&) const = default;
};

// What fills a triangle: a sprite, a bitmap, or with neither only its vertices' colours.
struct Paint {
    const Sprite* sprite = nullptr;
    const Bitmap* bitmap = nullptr;
    // The index of the sprite's level that suits its size on the screen.
    int level = 0;
    bool silhouette = false;
    // Needs no blending.
    bool opaque = false;

    bool operator==(const Paint&) const = default;
};

// A run of the list's vertices, three to a triangle, with one paint.
struct DrawBatch {
    Paint paint;
    Rect bounds;
    size_t first = 0;
    size_t count = 0;
    // It is just its bounds in one colour, with the top left corner first and the bottom right one third.
    bool upright = false;
};

// One frame's textured triangles in drawing order: the only road to the screen. It drops what cannot be
// seen, cuts triangles to their clip, picks each sprite's level, and batches by texture. It points at the
// sprites and bitmaps that it is given, so it is rendered before the game runs on.
class DrawList {
public:
    static constexpr Rect WholeSprite{{0, 0}, {1, 1}};

    // Empties the list for an output of this many pixels, and keeps its memory.
    void Reset(glm::ivec2 outputSize);

    void AddSprite(const Sprite& sprite, const Rect& area, const DrawContext& context,
                   Material material = Material::Plain, const Rect& uv = WholeSprite);

    // `uv` is a fraction of the bitmap's size.
    void AddBitmap(const Bitmap& bitmap, const Rect& area, const Rect& uv, const DrawContext& context);

    // A flat rectangle in the context's tint.
    void AddRect(const Rect& area, const DrawContext& context);

    // Without a sprite the triangles have only their vertices' colours. Dissolving is up to those colours:
    // here that material is the same as the plain one.
    void AddMesh(const Sprite* sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                 const DrawContext& context, Material material = Material::Plain);

    // Finished triangles, at least one, as they are.
    void AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices);

    [[nodiscard]] glm::ivec2 OutputSize() const { return outputSize_; }
    [[nodiscard]] std::span<const DrawVertex> Vertices() const { return vertices_; }
    // One for each thing that was added and can be seen.
    [[nodiscard]] std::span<const DrawBatch> Items() const { return items_; }
    // The items, with neighbours of one paint joined.
    [[nodiscard]] std::vector<DrawBatch> Batches() const;

private:
    void AddQuad(Paint paint, const Rect& area, const Rect& uv, const DrawContext& context,
                 Material material);
    void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Rect& clip);
    [[nodiscard]] bool RepeatsLastItem(const DrawBatch& item) const;

    glm::ivec2 outputSize_{0};
    std::vector<DrawVertex> vertices_;
    std::vector<DrawBatch> items_;
};

}
