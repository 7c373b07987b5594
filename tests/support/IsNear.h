#pragma once

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Orvo {

// Matches a vector within a thousandth of the expected one.
MATCHER_P(IsNear, expected, "")
{
    for (int axis = 0; axis < arg.length(); ++axis) {
        *result_listener << arg[axis] << ' ';
    }
    return glm::distance(arg, expected) < 1e-3f;
}

}
