#pragma once

#include "core/entity/Entity.h"
#include "table/deck/Card.h"

#include <deque>
#include <vector>

namespace Orvo {

// The shoe: eight decks and the cut card. A component of DeckComponent.
class CardComponent : public Entity, public IAwake<> {
public:
    Ref<const Prefab> CardPrefab;
    std::vector<CardImage> allCardImage;
    // Every card in shoe order, wherever it lies now. The cut card's slot is null until its template arrives.
    std::vector<Ref<Card>> mCards;
    // The cards still to be drawn: always the tail of mCards.
    std::deque<Ref<Card>> mCardsQueue;
};

}
