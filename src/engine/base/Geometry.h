#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace Orvo {

// A rectangle with its sides along the axes.
struct Rect {
    glm::vec2 position{0};
    glm::vec2 size{0};

    [[nodiscard]] glm::vec2 End() const { return position + size; }
    [[nodiscard]] glm::vec2 Centre() const { return position + size * 0.5f; }
    [[nodiscard]] bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    [[nodiscard]] bool Contains(glm::vec2 point) const;
    [[nodiscard]] bool Contains(const Rect& other) const;
    [[nodiscard]] Rect Intersection(const Rect& other) const;
    // The smallest rectangle round both.
    [[nodiscard]] Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// A transform of the plane: where the two axes and the origin go.
struct Affine {
    glm::vec2 x{1, 0};
    glm::vec2 y{0, 1};
    glm::vec2 origin{0};

    [[nodiscard]] glm::vec2 Apply(glm::vec2 point) const { return x * point.x + y * point.y + origin; }
    [[nodiscard]] Rect Bounds(const Rect& rect) const;
    // Nothing when the transform flattens the plane.
    [[nodiscard]] std::optional<Affine> Inverse() const;

    // The transform that applies `inner` first and then this one.
    [[nodiscard]] Affine operator*(const Affine& inner) const;
    bool operator==(const Affine&) const = default;
};

}
