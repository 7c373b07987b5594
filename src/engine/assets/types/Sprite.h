#pragma once

#include "engine/base/Geometry.h"

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

class AssetSource;

// A picture's description. Its pixels are loaded by the renderer, when and at the level that it is drawn.
struct Sprite {
    static constexpr std::string_view AssetType = "sprite";
    static Sprite Read(const AssetSource& source);

    struct Level {
        float scale = 1;
        std::string file;
    };

    // The last part of its address, without any suffix.
    std::string name;
    // In design pixels; the border is left, top, right, bottom.
    glm::vec2 size{0};
    glm::vec4 border{0};
    bool opaque = false;
    // At least one, from the coarsest to the finest.
    std::vector<Level> levels;
};

}
