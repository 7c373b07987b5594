#pragma once

#include "core/Ref.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/draw/Material.h"
#include "engine/scene/Attachment.h"

namespace Orvo {

// Draws a sprite centred on its object, 100 design pixels to the unit.
class SpriteRenderer : public Attachment {
public:
    Ref<const Sprite> sprite;
    Color color;
    Material material = Material::Plain;
    int sortingOrder = 0;
};

}
