/*
 * Does the arithmetic of rectangles and of affine transforms in the plane.
 */
#include "engine/base/Geometry.h"

#include <glm/common.hpp>

namespace Orvo {

bool Rect::Contains(glm::vec2 point) const
{
    const glm::vec2 end = End();
    // The far edges are outside, so a point on the border between two neighbours belongs to one of
    // them.
    return point.x >= position.x && point.y >= position.y && point.x < end.x && point.y < end.y;
}

bool Rect::Contains(const Rect& other) const
{
    return other.position.x >= position.x && other.position.y >= position.y && other.End().x <= End().x &&
           other.End().y <= End().y;
}

Rect Rect::Intersection(const Rect& other) const
{
    const glm::vec2 start = glm::max(position, other.position);
    // Rectangles that lie apart would give a negative size, which becomes 0.
    return {start, glm::max(glm::min(End(), other.End()) - start, 0.0f)};
}

Rect Rect::Union(const Rect& other) const
{
    const glm::vec2 start = glm::min(position, other.position);
    return {start, glm::max(End(), other.End()) - start};
}

Rect Affine::Bounds(const Rect& rect) const
{
    const glm::vec2 across = x * rect.size.x;
    const glm::vec2 down = y * rect.size.y;
    // An axis that points backwards moves the start: x = (-2, 0) with a width of 3 gives -6, so
    // the result starts 6 further left and is 6 wide.
    return {Apply(rect.position) + glm::min(across, 0.0f) + glm::min(down, 0.0f),
            glm::abs(across) + glm::abs(down)};
}

std::optional<Affine> Affine::Inverse() const
{
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) {
        return std::nullopt;
    }
    Affine inverse{glm::vec2(y.y, -x.y) / determinant, glm::vec2(-y.x, x.x) / determinant};
    // The inverse's origin is still 0 here, so Apply uses its axes alone. Doubling with an origin
    // of (6, 0) gives (-3, 0).
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Affine Affine::operator*(const Affine& inner) const
{
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
}

}
