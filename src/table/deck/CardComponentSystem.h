#pragma once

#include "core/async/OrvoTask.h"
#include "table/deck/CardComponent.h"

#include <span>

namespace Orvo {

namespace CardComponentSystem {

void Awake(CardComponent& self);

// Makes the face cards at once; the cut card and the first shuffle follow when its template arrives.
void InitCards(CardComponent& self);
[[nodiscard]] Ref<Card> InitOneCard(CardComponent& self, const CardImage& cardImage);
[[nodiscard]] Ref<Card> InitCardYellow(CardComponent& self, const Ref<const Prefab>& prefab);

// Takes every card back into the shoe, in a new order.
void ShuffleCards(CardComponent& self);
// Swaps cards within the rest of the shoe so that the next draws have these values; the cut card keeps
// its place. False when the rest of the shoe lacks one of them.
bool StackCards(CardComponent& self, std::span<const int> values);

// The next playable card, or null when the shoe is empty.
OrvoTask<Ref<Card>> DrawCard(CardComponent& self);
[[nodiscard]] Ref<Card> GetDrawCard(CardComponent& self);
[[nodiscard]] bool IsCardYellow(const CardComponent& self, const Card& card);

void ClearCards(CardComponent& self);

}

}
