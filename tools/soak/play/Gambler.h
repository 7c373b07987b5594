#pragma once

#include "soak/play/Controls.h"
#include "soak/play/WatchedGame.h"

#include <random>

namespace Orvo {

// Random numbers that are the same with every standard library, and apart from the game's own.
class Luck {
public:
    explicit Luck(uint32_t seed) : generator_(seed) {}

    uint32_t Seed() { return static_cast<uint32_t>(generator_()); }
    int Below(int limit) { return static_cast<int>(generator_() % limit); }
    bool Percent(int chance) { return Below(100) < chance; }

    template <typename T, size_t Count>
    const T& OneOf(const T (&choices)[Count])
    {
        return choices[Below(Count)];
    }

private:
    std::mt19937 generator_;
};

// Plays one run of the game with random touches, and throws when the game leaves it no way on.
class Gambler {
public:
    struct Mood {
        // The longest pause between two moves, in frames.
        int patience = 0;
        // The share of moves that follow no plan, and of taps that come in a burst.
        int wildPercent = 0;
        int burstPercent = 0;
    };

    // Both must outlive it.
    Gambler(WatchedGame& watched, Luck& luck);

    [[nodiscard]] Mood AnyMood();
    // One move and the pause after it.
    void Move(const Mood& mood, Controls::Aim aim = Controls::Aim::Enjoy);
    // To the hall, with the tutorial finished and nothing else open.
    void GoHome();
    void Pause(int frames);

    // How many it has played.
    [[nodiscard]] int64_t Frames() const { return frames_; }

    // Whether it has the draw list built now and then, as every frame on a display does.
    bool looks = false;

private:
    void RunFrame();
    void RequireWayOn();

    void Inject(InputEvent::Kind kind, glm::vec2 point = {});
    [[nodiscard]] glm::vec2 Anywhere();
    [[nodiscard]] glm::vec2 Choose(const std::vector<Controls::Choice>& choices);
    void Tap(glm::vec2 point, const Mood& mood);
    void Drag(glm::vec2 from, glm::vec2 to);
    void MoveWildly(const Mood& mood);

    WatchedGame& watched_;
    GameDriver& game_;
    Luck& luck_;
    int64_t frames_ = 0;

    // In seconds, for how long each has been so.
    int noWayOn_ = 0;
    int rolling_ = 0;
    int barStuck_ = 0;
    int64_t pendingProgress_ = 0;
    Holdings booksAtLastCheck_;
};

}
