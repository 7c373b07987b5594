/*
 * Draws the sprite at its own size, centred on the origin, with a separate path for the dissolve
 * material, which also needs the amount dissolved.
 */
#include "engine/scene/renderers/SpriteRenderer.h"

#include "engine/scene/view/Dissolve.h"
#include "engine/scene/view/Placement.h"

namespace Orvo {

void SpriteRenderer::Draw(DrawList& list, const Placement& placement) const
{
    if (!sprite) {
        return;
    }
    const Rect area{sprite->size / -2.0f, sprite->size};
    if (material == Material::Dissolve) {
        DrawDissolving(list, *sprite, area, placement.Flat(color), dissolve);
    } else {
        list.AddSprite(*sprite, area, placement.Flat(color), material);
    }
}

const Sprite* SpriteRenderer::PlainSprite() const
{
    // Under another material the sprite is not drawn as it is, so it does not count.
    return material == Material::Plain ? sprite.Get() : nullptr;
}

}
