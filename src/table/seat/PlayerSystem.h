#pragma once

#include "core/async/OrvoTask.h"
#include "table/seat/Player.h"

#include <span>

namespace Orvo {

namespace PlayerSystem {

void Awake(Player& self, Handle<SceneObject> seat, EPlayerIdentity identity);

[[nodiscard]] bool IsSplit(const Player& self);
// The split hand while it is in play, else the main hand.
[[nodiscard]] Hand& GetCurrentHand(const Player& self);

[[nodiscard]] int GetBetChipByCurrHand(const Player& self);
[[nodiscard]] int GetBetChipAll(const Player& self);
void BitChipAddByCurrHand(Player& self, std::span<const int> chips);
void BuyInsureChipByCurrHand(Player& self, int num);

[[nodiscard]] int TotalValueByCurrentHand(const Player& self);
[[nodiscard]] bool IsAceFirstCardByCurrentHand(const Player& self);
[[nodiscard]] bool IsDoubleCurrentHand(const Player& self);
// A seat splits at most once in a round.
[[nodiscard]] bool IsSplitCurrentHand(const Player& self);
[[nodiscard]] bool IsBushByCurrentHand(const Player& self);
[[nodiscard]] bool IsBushAllHand(const Player& self);

// Both return the hand that was current.
Hand& AddCard(Player& self, const Ref<Card>& card);
Hand& Stand(Player& self);
void ShowTotalValue(Player& self);
void HideTotalValue(Player& self);

OrvoTask<> Split(Player& self, std::vector<int> chips);
OrvoTask<> coSplit(Player& self, std::vector<int> chips);

// The split hand first, then the main hand.
OrvoTask<> Settlement(Player& self, int masterTotalValue);
OrvoTask<> Surrender(Player& self);

void ClearSplit(Player& self);
void ClearHand(Player& self);
void LeaveTable(Player& self);

}

}
