#pragma once

#include "playtest/GameDriver.h"
#include "support/TemporaryFolder.h"

#include <functional>
#include <string>

namespace Orvo {

// A player well into the game, who visits its screens by real taps. Every tour plays the same frames. A step
// that cannot be carried out throws.
class Tour {
public:
    // Starts the game, and runs no frame yet.
    Tour();

    // Each begins and ends in the hall, where the first leads.
    void Launch();
    void VisitEveryScreen();
    void GlanceAtCollection();
    void GlanceAtTable();

    void EnterTable();
    void PlayHand();

    [[nodiscard]] GameDriver& Game() { return *game_; }
    [[nodiscard]] const DrawList& BuildDrawList();
    // Returns when the picture of this moment is finished.
    void Draw();

    // Called for each frame, which it must run.
    std::function<void()> runFrame = [this] { game_->RunFrame(); };

private:
    void VisitPopUps();
    void VisitCollection();
    void PlayBusyRound();
    void Roll();
    void LeaveTable();

    void Wait(int frames);
    // Lets time pass until the goal can be tapped, and meanwhile taps each of the controls that comes up.
    void PlayOn(std::string_view goal, std::initializer_list<std::string_view> controls = {});
    [[nodiscard]] bool CanTap(std::string_view path);
    void Tap(std::string_view path);
    void Scroll(std::string_view path);

    TemporaryFolder data_;
    std::unique_ptr<GameDriver> game_;
};

}
