#pragma once

#include "core/async/OrvoTask.h"
#include "table/seat/Hand.h"

#include <span>
#include <string>

namespace Orvo {

namespace HandSystem {

// What the cards are worth, in HandValue.cpp.

[[nodiscard]] int Count(const Hand& self);
[[nodiscard]] bool IsDouble(const Hand& self);
[[nodiscard]] bool IsSplit(const Hand& self);
[[nodiscard]] bool IsAceByFirstCard(const Hand& self);
[[nodiscard]] int AcesCount(const Hand& self);
// The best total: an ace counts 11 unless that busts the hand.
[[nodiscard]] int TotalValue(const Hand& self);
// The total with every ace counted 1.
[[nodiscard]] int AcesTotalMiniValue(const Hand& self);
[[nodiscard]] bool IsBlackJack(const Hand& self);
[[nodiscard]] bool ContainsEqual(const Hand& self, std::span<const int> cardValues);
[[nodiscard]] bool ContainsEqualOrHigher(const Hand& self, int cardValue);
// The dealer's rule: hit on 16 or less, soft or hard.
void AIUpdateIsHitting(Hand& self);

// Cards and the score on the table, in HandSystem.cpp. Nothing waits for a card's tween.

void Awake(Hand& self, EHandType handType);
void Destroy(Hand& self);
// Discards the cards. The stakes stay, and so do the chips on the table.
void Clear(Hand& self);

void AddCard(Hand& self, const Ref<Card>& card);
void ShowAllCard(Hand& self);
void ShowTotalValue(Hand& self);
void HideTotalValue(Hand& self);
OrvoTask<> coEffect21(Hand& self);
// The dealer's peek under an up card worth ten or more.
OrvoTask<> coCheckBlackJackTween(Hand& self);

// Gives up the second card.
[[nodiscard]] Ref<Card> GetSplitCard(Hand& self);
void SplitTween(Hand& self, float endx);

// Stakes, chips and settlement, in HandStake.cpp. The cash for a stake has been taken before it gets here.

void BitChipAdd(Hand& self, int bit);
void BuyInsureChipAdd(Hand& self, int bit);
void ShowBitChip(Hand& self);
void AddChipGameObject(Hand& self, int chipNum);
// The template of the largest denomination that the amount covers.
[[nodiscard]] std::string GetChipName(int chipNum);
// The amounts of the stake's chips; only before settlement.
[[nodiscard]] std::vector<int> GetChips(const Hand& self);
OrvoTask<> Surrender(Hand& self);

// Pays the hand and its insurance against the dealer's total, and earns dice progress.
OrvoTask<> SettlementBitChip(Hand& self, int masterTotalValue);
OrvoTask<> coTweenWin(Hand& self);
OrvoTask<> coTweenPush(Hand& self);
OrvoTask<> coTweenLose(Hand& self);
OrvoTask<> coTweenBust(Hand& self);
OrvoTask<> coTweenEffect(Hand& self, Handle<SceneObject> effect);
OrvoTask<> PushChips(Hand& self, glm::vec3 endPos);
void CopyChipGameObject(Hand& self, const std::string& chipName);

}

}
