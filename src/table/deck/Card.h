#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "table/deck/CardImage.h"

namespace Orvo {

// One physical card. The shoe owns it, and the hands and the draw queue share it.
struct Card {
    Handle<SceneObject> objCard;
    bool isAce = false;
    // 2 to 11. The cut card alone has 0 and no suit.
    int value = 0;
    Ref<const Sprite> imgBg;
    Ref<const Sprite> img;
    CardColor color = CardColor::None;
    std::string name;
    Handle<SpriteRenderer> mSprite;
    // Empty unless the card is on its way to the discard box.
    Handle<Tween> discarding;
};

}
