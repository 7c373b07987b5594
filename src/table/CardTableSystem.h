#pragma once

#include "core/async/OrvoTask.h"
#include "table/CardTable.h"

#include <vector>

namespace Orvo {

// The round. The table speaks to the user interface only by events, and relies on it to take each stake
// from the cash first and to send one action at a time.
namespace CardTableSystem {

// The table itself, in CardTableSystem.cpp.

void Awake(CardTable& self);
void InitSeat(CardTable& self);
void InitPlaysers(CardTable& self);
void Update(CardTable& self);
void Destroy(CardTable& self);

void StartGame(CardTable& self);
// A stake on the table is not returned.
OrvoTask<> ExitGame(CardTable& self);

[[nodiscard]] int GetPlayerBetChipByCurrHand(const CardTable& self);
[[nodiscard]] int GetPlayerBetChipAll(const CardTable& self);
// 0 is the player and 1 the dealer; any other seat is null.
[[nodiscard]] Ref<Player> GetPlayerBySeatIndex(const CardTable& self, int seatIndex);

// From the bet to the next call for bets, in CardTableRound.cpp.

OrvoTask<> coBitChip(CardTable& self);
OrvoTask<> PlayerBetChip(CardTable& self, std::vector<int> chips);
OrvoTask<> coDealPlayer(CardTable& self);
OrvoTask<> coShowHideBuyInsured(CardTable& self);
OrvoTask<> coPlayerBuyInsurance(CardTable& self, bool isBuy, int chipNum);
OrvoTask<> coCheckMasterIsBlackJack(CardTable& self);

OrvoTask<> PlayerBetChipSplit(CardTable& self, std::vector<int> chips);
OrvoTask<> coPlayerHitCard(CardTable& self);
OrvoTask<> coPlayerStand(CardTable& self);
OrvoTask<> coPlayerDouble(CardTable& self);
OrvoTask<> coPlayerSurrender(CardTable& self);

OrvoTask<> coHitAndStandMaster(CardTable& self);
// With `isBlackJack` the dealer's hand counts for nothing.
OrvoTask<> coSettlement(CardTable& self, bool isBlackJack);
OrvoTask<> coNextRound(CardTable& self);
OrvoTask<> ClearChips(CardTable& self);

}

}
