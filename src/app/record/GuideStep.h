#pragma once

namespace Orvo {

// The values of UserInfo::guide_id. A step is named for what its guide window shows or asks for.
namespace GuideStep {

enum : int {
    NotStarted = 0,
    StartGame = 101,
    TableWelcome,
    ChooseChip,
    Deal,
    FirstHit,
    SecondHit,
    HandPlayed,
    RollDice,
    DiceRolled,
    TapNode,
    PictureWon,
    OpenCollection,
    ChoosePicture,
    ConfirmPicture,
    Farewell,
    Finished,
};

}

// What the tutorial's player bets, rolls, lands on and wins.
namespace Tutorial {
inline constexpr int Stake = 100;
inline constexpr int DieValue = 6;
inline constexpr int LandingNode = 13;
inline constexpr int Picture = 10010;
}

}
