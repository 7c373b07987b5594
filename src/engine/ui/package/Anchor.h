#pragma once

#include <glm/vec2.hpp>

namespace Orvo {

// How a widget follows a change in its parent's size: the shares of that change, along each axis, by which
// it moves and by which it grows.
struct Anchor {
    glm::vec2 move{0};
    glm::vec2 grow{0};
};

}
