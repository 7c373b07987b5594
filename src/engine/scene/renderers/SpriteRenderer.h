#pragma once

#include "core/Ref.h"
#include "engine/assets/types/Sprite.h"
#include "engine/draw/Material.h"
#include "engine/scene/renderers/Renderer.h"

namespace Orvo {

// Draws a sprite centred on its object, 100 design pixels to the unit.
class SpriteRenderer : public Renderer {
public:
    Ref<const Sprite> sprite;
    Material material = Material::Plain;
    // How much of it the dissolve material has eaten away, from 0 to 1.
    float dissolve = 0;

private:
    void Draw(DrawList& list, const Placement& placement) const override;
    [[nodiscard]] const Sprite* PlainSprite() const override;
};

}
