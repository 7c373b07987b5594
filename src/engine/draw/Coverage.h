#pragma once

#include "engine/base/Geometry.h"
#include "engine/draw/Bitmap.h"

#include <glm/vec4.hpp>

#include <array>
#include <span>
#include <vector>

namespace Orvo {

// A part of a picture that is a flat colour or an even gradient, and so can be drawn without its texture.
struct Wash {
    // Premultiplied, each channel from 0 to 255.
    [[nodiscard]] glm::vec4 ColorAt(glm::vec2 point) const;

    Rect area;
    // Top left, top right, bottom left, bottom right.
    std::array<glm::vec4, 4> corners{};
};

// Roughly where a picture has something to show, and where it hides what is beneath it. The rectangles are in
// its own pixels, those of one list do not overlap, and all hold under linear filtering.
struct Coverage {
    // The pixels are row by row.
    [[nodiscard]] static Coverage Measure(std::span<const Pixel> pixels, glm::ivec2 size);

    glm::ivec2 size{0};
    // All that lies outside these is transparent.
    std::vector<Rect> ink;
    // All that lies inside these is opaque.
    std::vector<Rect> solid;
    // The ink once more, divided into washes and the rest.
    std::vector<Wash> washes;
    std::vector<Rect> detail;
    float meanWashArea = 0;
};

}
