#pragma once

#include <glm/vec2.hpp>

namespace Orvo {

// Something that the player or the system did. A mouse and a finger are both a touch, one at a time.
struct InputEvent {
    enum class Kind { TouchBegin, TouchMove, TouchEnd, Wheel, FocusGained, FocusLost, Quit };

    Kind kind;
    // In pixels of the Screen, from its top left.
    glm::vec2 point{0};
    // Of the wheel; positive ones move the content down.
    float notches = 0;
};

}
