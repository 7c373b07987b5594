#pragma once

#include "core/async/OrvoTask.h"
#include "table/deck/DeckComponent.h"

namespace Orvo {

namespace DeckComponentSystem {

void Awake(DeckComponent& self);
void Destroy(DeckComponent& self);

void InitDeck(DeckComponent& self);
// With the dealing sound. Null when the shoe is empty.
OrvoTask<Ref<Card>> DrawCard(DeckComponent& self);

// Both move a card to the discard box.
void CollectYellowCard(DeckComponent& self, const Card& card);
void CollectCardBoxLeft(DeckComponent& self, const Ref<Card>& card);

// Does nothing unless the cut card has come out.
OrvoTask<> ReShuffleCards(DeckComponent& self);
OrvoTask<> ClearDeck(DeckComponent& self);

}

}
