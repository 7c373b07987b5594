#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace Orvo {

// A transform of space: where the three axes and the origin go.
struct Pose {
    glm::mat3 axes{1};
    glm::vec3 origin{0};

    [[nodiscard]] glm::vec3 Apply(glm::vec3 point) const { return axes * point + origin; }

    // The transform that applies `inner` first and then this one.
    [[nodiscard]] Pose operator*(const Pose& inner) const { return {axes * inner.axes, Apply(inner.origin)}; }
};

}
