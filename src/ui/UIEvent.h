#pragma once

#include <vector>

namespace Orvo {

enum class EPlayerAction { None, Surrender, Double, Split, Hit, Stand, BuyInsure, CancelBuyInsure };

// What the table, the player record and the windows tell each other, all on the client scene.
namespace UIEvent {

struct ShowBetPanel {};

// Asks for the player's action; with every field false or 0 it hides the buttons.
struct ShowHideGameBtnsPanel {
    bool IsShow = false;
    bool IsUseDouble = false;
    bool IsUseSplit = false;
    int HandTotalValue = 0;
};

struct ShowHideBetTotalAmount {
    bool IsShow = false;
};

struct ShowHideBuyInsured {
    bool IsShow = false;
    int BuyInsuredChipNum = 0;
};

// A bet, or the stake of a split, whose cash has been taken.
struct PlayerBetChip {
    std::vector<int> chips;
    bool IsSplit = false;
};

struct PlayerActionSend {
    EPlayerAction playerAction = EPlayerAction::None;
    int insurance = 0;
};

struct RefreshCashChange {
    int Start = 0;
    int End = 0;
};

struct RefreshUITopDiceChange {
    int Start = 0;
    int End = 0;
};

// Points earned toward the next die, not yet in the record.
struct RefreshDiceProgressChange {
    int num = 0;
};

// A piece was won or lost.
struct RefreshPuzzleComponent {};

// A new group of pictures has begun.
struct ChangePuzzleComponent {};

struct FirstPaySuccess {};

struct MapMoveEnd {};

}

}
