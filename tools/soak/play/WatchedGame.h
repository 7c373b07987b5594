#pragma once

#include "playtest/GameDriver.h"
#include "soak/model/Referee.h"

#include <optional>
#include <string>

namespace Orvo {

// One run of the real game, from its launch to its quit, with every frame checked: nothing is logged as an
// error or a warning, the Referee agrees, and cash and pieces are saved in the frame that changes them.
class WatchedGame {
public:
    // Starts on whatever the data folder holds. The tally must outlive it.
    WatchedGame(const ScriptedOptions& options, uint32_t seed, Tally& tally);
    WatchedGame(const WatchedGame&) = delete;
    WatchedGame& operator=(const WatchedGame&) = delete;
    ~WatchedGame();

    void RunFrame();
    void RunToHall();
    // Also checks that the folder is left with all that the player has.
    void Quit();

    [[nodiscard]] GameDriver& Game() { return game_; }
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] const Holdings& Books() const { return referee_.Books(); }

private:
    [[nodiscard]] std::optional<UserInfo> Stored();
    void RequireQuietLog() const;
    void RequireSaved();

    Tally& tally_;
    // The first error or warning.
    std::string complaint_;
    GameDriver game_;
    Referee referee_;
    Holdings saved_;
};

}
