#pragma once

#include "core/Ref.h"
#include "engine/assets/types/Sprite.h"
#include "engine/scene/renderers/Renderer.h"

#include <array>

namespace Orvo {

// Draws a solid cube centred on its object, with a sprite on each face and a light from above.
class Cube : public Renderer {
public:
    // Toward the viewer, away, right, left, top, bottom.
    std::array<Ref<const Sprite>, 6> faces;
    // Of an edge, in units.
    float size = 1;

private:
    void Draw(DrawList& list, const Placement& placement) const override;
};

}
