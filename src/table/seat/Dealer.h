#pragma once

#include "engine/Engine.h"
#include "table/deck/DeckComponent.h"

#include <deque>

namespace Orvo {

// A dealer that takes cards by pointer. The game does not create one: its dealer is CardTable::mMaster.
class Dealer : public Entity, public IAwake<>, public IUpdate {
public:
    Ref<DeckComponent> deck;
    std::deque<Ref<Card>> cardsQueue;
};

namespace DealerSystem {

inline void Awake(Dealer& /*self*/) {}

inline bool UpdateMouseDown(Dealer& /*self*/)
{
    return Engine::Get().IsPointerDown();
}

inline void Update(Dealer& self)
{
    UpdateMouseDown(self);
}

}

}
