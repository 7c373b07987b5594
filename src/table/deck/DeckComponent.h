#pragma once

#include "table/deck/CardComponent.h"

namespace Orvo {

// The two card boxes and the shoe. A component of the client scene while a game is entered.
class DeckComponent : public Entity, public IAwake<>, public IDestroy {
public:
    static inline Ref<DeckComponent> Instance;

    Handle<SceneObject> deckRoot;
    // The shoe's box and the discard box.
    Handle<SceneObject> boxRight;
    Handle<SceneObject> boxLeft;
    Ref<CardComponent> cardComp;
    // From the cut card's draw until the next reshuffle.
    bool IsDrawYellowCard = false;
};

}
