#pragma once

#include "core/async/OrvoTask.h"
#include "ui/UIEvent.h"
#include "ui/gameplay/UIGamePlay.h"

namespace Orvo {

// The window takes every stake from the cash before it tells the table.
namespace UIGamePlaySystem {

// The window as a whole, in UIGamePlaySystem.cpp.

void InitUI(UIGamePlay& self);
void Destroy(UIGamePlay& self);
void StageTouchBegin(UIGamePlay& self, const Handle<Widget>& target);
void TweenToMyCash(UIGamePlay& self, int start, int end);
// The first-purchase offer or, once that is taken, the shop, which closes this window.
void GotoShop(UIGamePlay& self);

// The bet, in UIGamePlayBet.cpp.

void ShowBetPanel(UIGamePlay& self);
void ShowBetChipsView(UIGamePlay& self);
void ShowLastTimeBetChips(UIGamePlay& self);
void ClickBetChip(UIGamePlay& self, int betChip);
void AddItemBetChip(UIGamePlay& self, int betChip);
void ShowBetTotalAmount(UIGamePlay& self, int64_t total);
// The clear button and the deal button.
void HideBetTotalAmount(UIGamePlay& self);
void EndBetChip(UIGamePlay& self);

// The player's turn, in UIGamePlayActions.cpp.

void ShowGameBtnsPanel(UIGamePlay& self, bool isUseDouble, bool isUseSplit);
void HideGameBtnsPanel(UIGamePlay& self);
void ClickPlayerActionSend(UIGamePlay& self, EPlayerAction action, int num);
void ShowInsuredPanel(UIGamePlay& self, int num);

// Dice and their progress, in UIGamePlayDice.cpp.

void Load3DTouzi(UIGamePlay& self);
void RefreshDice(UIGamePlay& self);
// Fills the bar and credits the points as it goes. Points that arrive meanwhile join the run under way.
OrvoTask<> coAddDiceProgress(UIGamePlay& self, int num);
OrvoTask<> TweenToDiceProg(UIGamePlay& self, int start, int end);
OrvoTask<> coRandomDice(UIGamePlay& self);
OrvoTask<> coTweenDice(UIGamePlay& self);
OrvoTask<> coGotoMap(UIGamePlay& self, int step);

// The puzzle header, in UIGamePlayHeader.cpp.

void InitPuzzleHeader(UIGamePlay& self);
void InitPuzzleComponent(UIGamePlay& self, Panel& slot, const Ref<const Prefab>& prefab, int id);
void RefreshPuzzleComponent(UIGamePlay& self);
void ChangePuzzleComponent(UIGamePlay& self);

}

}
