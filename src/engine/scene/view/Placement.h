#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Pose.h"

namespace Orvo {

// Design pixels to a unit of the scene.
inline constexpr float PixelsPerUnit = 100;

// Where a scene object is in one picture.
struct Placement {
    Pose pose;
    // From the world's x and y to the output. Its tint has the object's alpha.
    DrawContext world;

    // For drawing in the object's own plane: design pixels from its origin, y down.
    [[nodiscard]] DrawContext Flat(const Color& color) const
    {
        const Affine plane{glm::vec2(pose.axes[0]) / PixelsPerUnit, glm::vec2(pose.axes[1]) / -PixelsPerUnit,
                           glm::vec2(pose.origin)};
        return {world.transform * plane, world.clip, world.tint * color};
    }
};

}
