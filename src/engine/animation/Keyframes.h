#pragma once

#include "engine/tween/Ease.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Orvo {

class JsonNode;

// One value over time, as animation clips and UI transitions store it.
class Keyframes {
public:
    // A value is a number (which fills every component), a boolean, two or three numbers, or a colour.
    [[nodiscard]] static Keyframes Read(const JsonNode& keys);

    [[nodiscard]] float Duration() const;
    // Holds the first value before its key, and the last after.
    [[nodiscard]] glm::vec4 Sample(float seconds) const;

private:
    struct Key {
        float time = 0;
        glm::vec4 value{0};
        // Of the way to this key.
        Ease ease = Ease::Linear;
    };

    std::vector<Key> keys_;
};

}
