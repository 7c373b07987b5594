/*
 * Turns sprites, bitmaps, rectangles and meshes into clipped triangles in output pixels, with one
 * item for each run of vertices. The sprite, bitmap and rectangle calls meet in AddQuad, which
 * clips an upright quad by moving its corners and sends a turned one through AddTriangle, as
 * AddMesh does with its triangles. Items refer to the shared vertex array by position, so the
 * vertices of an item must stay where they are once it is listed. An opaque upright quad removes
 * the items that it hides but leaves their vertices behind, and Batches has to allow for such
 * gaps.
 */
#include "engine/draw/DrawList.h"

#include "engine/assets/types/Sprite.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Orvo {

namespace {

// A level is stretched by this much before the next one is taken, which covers a pop's overshoot.
constexpr float MaxMagnification = 1.2f;

// The comparison is false for a value that is not a number, which therefore becomes 0 instead of
// reaching the conversion.
uint8_t ToByte(float channel)
{
    return static_cast<uint8_t>(std::lrint((channel > 0 ? std::min(channel, 1.0f) : 0) * 255));
}

// Red at half alpha becomes r 128 and a 128, or r 128 and a 0 when additive. With its alpha at 0,
// an additive thing never passes for opaque or for a repeat in AddQuad.
Pixel Premultiplied(const Color& color, Material material)
{
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            material == Material::Additive ? uint8_t{0} : ToByte(alpha)};
}

// Twice the signed area of the triangle that two edges span. AddMesh uses only a ratio of such
// areas, so the factor cancels out.
float Cross(glm::vec2 a, glm::vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// `density` is the number of output pixels to one of the sprite's design pixels.
Paint SpritePaint(const Sprite& sprite, float density, Material material)
{
    int level = 0;
    // Expects levels in order of rising scale. With scales 1 and 2, a density of 1.1 stays at the
    // first, as it is within 1.2, and 1.5 takes the second. When no level suffices, the last one
    // is used.
    while (level + 1 < std::ssize(sprite.levels) && sprite.levels[level].scale * MaxMagnification < density) {
        ++level;
    }
    return {.sprite = &sprite,
            .level = level,
            .silhouette = material == Material::Silhouette,
            .opaque = sprite.opaque && material != Material::Silhouette};
}

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float fraction)
{
    const auto channel = [&](uint8_t Pixel::* member) {
        return static_cast<uint8_t>(
            std::lrint(glm::mix<float>(from.color.*member, to.color.*member, fraction)));
    };
    return {glm::mix(from.position, to.position, fraction),
            {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)},
            glm::mix(from.uv, to.uv, fraction)};
}

// The part of a convex polygon on one side (1 or -1) of a line along an axis.
std::vector<DrawVertex> Cut(const std::vector<DrawVertex>& polygon, int axis, float limit, float side)
{
    // Walks the edges, keeping the corners on the wanted side and adding a vertex where an edge
    // crosses the line. A corner exactly on the line is kept once, because its product below is 0
    // and adds no crossing.
    std::vector<DrawVertex> kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const DrawVertex& from = polygon[index];
        const DrawVertex& to = polygon[(index + 1) % polygon.size()];
        const float fromInside = (from.position[axis] - limit) * side;
        const float toInside = (to.position[axis] - limit) * side;
        if (fromInside >= 0) {
            kept.push_back(from);
        }
        if (fromInside * toInside < 0) {
            // An edge from 3 inside to 1 outside crosses at 3 / (3 + 1) = 0.75 of its length.
            kept.push_back(Between(from, to, fromInside / (fromInside - toInside)));
        }
    }
    return kept;
}

// A rounding error may take a coordinate just beyond its texture, and a renderer then refuses the whole
// batch.
void KeepWithinTexture(std::span<DrawVertex> vertices)
{
    for (DrawVertex& vertex : vertices) {
        vertex.uv = glm::clamp(vertex.uv, 0.0f, 1.0f);
    }
}

// Needs at least one vertex.
Rect BoundsOf(std::span<const DrawVertex> vertices)
{
    glm::vec2 start = vertices.front().position;
    glm::vec2 end = start;
    for (const DrawVertex& vertex : vertices) {
        start = glm::min(start, vertex.position);
        end = glm::max(end, vertex.position);
    }
    return {start, end - start};
}

// The pixels whose centres lie in a rectangle, so that rounding errors do not decide what covers what.
Rect CoveredPixels(const Rect& rect)
{
    const glm::vec2 start = glm::ceil(rect.position - 0.5f);
    return {start, glm::ceil(rect.End() - 0.5f) - start};
}

}

void DrawList::Reset(glm::ivec2 outputSize)
{
    outputSize_ = outputSize;
    vertices_.clear();
    items_.clear();
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, const DrawContext& context,
                         Material material, const Rect& uv)
{
    const glm::vec2 axes{glm::length(context.transform.x), glm::length(context.transform.y)};
    // A sprite of 100 by 100 drawn whole at 200 by 50 has densities of 2 and 0.5, whose geometric
    // mean asks for a scale of 1. The absolute value allows for mirrored areas and texture parts.
    const glm::vec2 density = glm::abs(axes * area.size / (sprite.size * uv.size));
    // The stretched slices of a bordered sprite need no more detail than its corners.
    const float needed =
        sprite.border == glm::vec4(0) ? std::sqrt(density.x * density.y) : std::max(axes.x, axes.y);
    AddQuad(SpritePaint(sprite, needed, material), area, uv, context, material);
}

void DrawList::AddBitmap(const Bitmap& bitmap, const Rect& area, const Rect& uv, const DrawContext& context)
{
    AddQuad({.bitmap = &bitmap}, area, uv, context, Material::Plain);
}

void DrawList::AddRect(const Rect& area, const DrawContext& context)
{
    AddQuad({.opaque = true}, area, WholeSprite, context, Material::Plain);
}

void DrawList::AddQuad(Paint paint, const Rect& area, const Rect& uv, const DrawContext& context,
                       Material material)
{
    const Affine& transform = context.transform;
    const Pixel color = Premultiplied(context.tint, material);
    const Rect bounds = transform.Bounds(area).Intersection(context.clip);
    // Written so that a size that is not a number counts as empty.
    const bool hasArea = bounds.size.x > 0 && bounds.size.y > 0;
    if (color == Pixel{} || !hasArea) {
        return;
    }
    // Whatever the paint claims, a tint that lets the background through needs blending and must
    // not hide the items below.
    paint.opaque = paint.opaque && color.a == 255;

    const glm::vec2 origin = transform.Apply(area.position);
    const Affine quad{transform.x * area.size.x, transform.y * area.size.y, origin};
    // Mirrored quads count as upright too. Their corners still run from the top left of the
    // bounds, and the signed size that divides below mirrors the texture instead.
    const bool upright = quad.x.y == 0 && quad.y.x == 0;
    const auto corner = [&](glm::vec2 fraction) -> DrawVertex {
        if (!upright) {
            return {quad.Apply(fraction), color, uv.position + uv.size * fraction};
        }
        const glm::vec2 position = bounds.position + bounds.size * fraction;
        // The texture follows the clip: if a quad of width 100 starts at 0 and the clip at 25, the
        // left corner moves to 25 and its fraction becomes 0.25.
        return {position, color, uv.position + uv.size * (position - origin) / glm::vec2(quad.x.x, quad.y.y)};
    };
    const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};

    DrawBatch item{.paint = paint, .bounds = bounds, .first = vertices_.size(), .upright = upright};
    if (upright) {
        // The first vertex is the top left and the third the bottom right, as DrawBatch promises
        // for upright items.
        vertices_.insert(vertices_.end(),
                         {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    } else {
        AddTriangle(corners[0], corners[1], corners[2], context.clip);
        AddTriangle(corners[0], corners[2], corners[3], context.clip);
    }
    item.count = vertices_.size() - item.first;
    KeepWithinTexture(std::span(vertices_).subspan(item.first));

    // The vertices are already in the list, so they are taken off again. A faded or additive
    // repeat must stay, since it changes the picture a second time.
    if (item.count == 0 || (paint.sprite && color.a == 255 && RepeatsLastItem(item))) {
        vertices_.resize(item.first);
        return;
    }
    if (paint.opaque && upright) {
        // Runs before the new item is listed, or the item would remove itself.
        std::erase_if(items_, [cover = CoveredPixels(bounds)](const DrawBatch& below) {
            return cover.Contains(CoveredPixels(below.bounds));
        });
    }
    items_.push_back(item);
}

void DrawList::AddMesh(const Sprite* sprite, std::span<const MeshVertex> vertices,
                       std::span<const int> indices, const DrawContext& context, Material material)
{
    const auto place = [&](int index) -> DrawVertex {
        const MeshVertex& vertex = vertices[index];
        return {context.transform.Apply(vertex.position),
                Premultiplied(vertex.color * context.tint, material), vertex.uv};
    };
    const size_t first = vertices_.size();
    float outputArea = 0;
    float uvArea = 0;
    // Indices left over after the last full triple are ignored.
    for (size_t index = 0; index + 2 < indices.size(); index += 3) {
        const DrawVertex a = place(indices[index]);
        const DrawVertex b = place(indices[index + 1]);
        const DrawVertex c = place(indices[index + 2]);
        if (a.color != Pixel{} || b.color != Pixel{} || c.color != Pixel{}) {
            // Measured before clipping, so that the level does not change while a mesh slides
            // under the edge of its clip.
            outputArea += std::abs(Cross(b.position - a.position, c.position - a.position));
            uvArea += std::abs(Cross(b.uv - a.uv, c.uv - a.uv));
            AddTriangle(a, b, c, context.clip);
        }
    }
    // Taken only now, because adding vertices may move the array and leave an earlier span
    // dangling.
    const auto added = std::span(vertices_).subspan(first);
    if (added.empty()) {
        return;
    }
    KeepWithinTexture(added);
    Paint paint;
    if (sprite) {
        paint = SpritePaint(*sprite, std::sqrt(outputArea / (uvArea * sprite->size.x * sprite->size.y)),
                            material);
        paint.opaque = false;
    }
    items_.push_back({paint, BoundsOf(added), first, added.size()});
}

void DrawList::AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices)
{
    // The item comes first, while the size of the array is still the place where its vertices will
    // start. They must not be a part of this list's own array.
    items_.push_back({paint, BoundsOf(vertices), vertices_.size(), vertices.size()});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Rect& clip)
{
    const Rect bounds = BoundsOf(std::array{a, b, c});
    if (clip.Contains(bounds)) {
        vertices_.insert(vertices_.end(), {a, b, c});
        return;
    }
    if (clip.Intersection(bounds).IsEmpty()) {
        return;
    }
    // Cutting at the four sides of the clip leaves a convex polygon, which a fan from its first
    // corner fills: five corners give 0 1 2, 0 2 3 and 0 3 4. With fewer than three corners
    // nothing is added.
    std::vector polygon{a, b, c};
    for (const int axis : {0, 1}) {
        polygon = Cut(Cut(polygon, axis, clip.position[axis], 1), axis, clip.End()[axis], -1);
    }
    for (size_t index = 2; index < polygon.size(); ++index) {
        vertices_.insert(vertices_.end(), {polygon[0], polygon[index - 1], polygon[index]});
    }
}

// The item's vertices must already be in the array, though the item itself is not yet listed. Only
// the item directly before it is compared.
bool DrawList::RepeatsLastItem(const DrawBatch& item) const
{
    const auto verticesOf = [this](const DrawBatch& batch) {
        return Vertices().subspan(batch.first, batch.count);
    };
    return !items_.empty() && items_.back().paint == item.paint &&
           std::ranges::equal(verticesOf(items_.back()), verticesOf(item));
}

std::vector<DrawBatch> DrawList::Batches() const
{
    std::vector<DrawBatch> batches;
    for (const DrawBatch& item : items_) {
        DrawBatch* last = batches.empty() ? nullptr : &batches.back();
        // Equal paint is not enough. If items start at 0, 6 and 12 and the middle one was removed,
        // the first ends at 6 and must not be joined to the one at 12, or the hidden vertices
        // would be drawn again.
        if (last && last->paint == item.paint && last->first + last->count == item.first) {
            last->bounds = last->bounds.Union(item.bounds);
            last->count += item.count;
            last->upright = false;
        } else {
            batches.push_back(item);
        }
    }
    return batches;
}

}
