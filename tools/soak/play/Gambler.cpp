/*
 * Drives the game with random input, one move at a time, and checks once a second that it can
 * still go on. Move picks either a sensible tap from Controls or a wild action, injects it, and
 * then pauses so that frames run and the game can react. Every frame passes through RunFrame,
 * which counts it, has the watched game audited and calls RequireWayOn. All choices come from one
 * Luck, so adding, dropping or reordering a draw changes the rest of a run with the same seed.
 */
#include "soak/play/Gambler.h"

#include "app/record/GuideStep.h"
#include "app/record/UserData.h"
#include "soak/Require.h"
#include "ui/gameplay/UIGamePlay.h"

#include <glm/common.hpp>

namespace Orvo {

namespace {

using Input = InputEvent::Kind;
using Controls::Aim;
using Controls::Choice;

constexpr int Second = ScriptedBackend::FramesPerSecond;

// Neither wild nor in bursts, which is why GoHome uses it. It stands twice in Moods and so comes
// up about two times in seven.
constexpr Gambler::Mood Calm{.patience = Second};
constexpr Gambler::Mood Moods[] = {
    Calm,
    Calm,
    {.patience = 20, .wildPercent = 2, .burstPercent = 30},
    {.patience = 2, .burstPercent = 50},
    {.patience = Second, .wildPercent = 20, .burstPercent = 10},
    {.patience = 20, .wildPercent = 70, .burstPercent = 30},
    {.patience = 0, .wildPercent = 50, .burstPercent = 50},
};

constexpr int LongestBurst = 5;
constexpr int LongestStallMs = 6000;
constexpr int FramesPerLook = 150;

// Each is well above the longest that the game takes by its own waits.
constexpr int NoWayOnSeconds = 30;
constexpr int RollSeconds = 15;
constexpr int BarStuckSeconds = 5;
constexpr int WayHomeSeconds = 180;

}

Gambler::Gambler(WatchedGame& watched, Luck& luck) : watched_(watched), game_(watched.Game()), luck_(luck) {}

Gambler::Mood Gambler::AnyMood()
{
    return luck_.OneOf(Moods);
}

// With no choice on offer the move is only a pause. The pause lasts at least one frame, even at
// patience 0, so that the injected touches get a frame to act in.
void Gambler::Move(const Mood& mood, Aim aim)
{
    if (luck_.Percent(mood.wildPercent)) {
        MoveWildly(mood);
    } else if (const std::vector<Choice> choices = Controls::For(game_, aim); !choices.empty()) {
        Tap(Choose(choices), mood);
    }
    Pause(1 + luck_.Below(mood.patience + 1));
}

// The limit counts frames played, not real time. UserData is read only once the hall is the sole
// open window.
void Gambler::GoHome()
{
    const auto isHome = [this] {
        return game_.Windows() == std::vector<std::string>{"UIHall"} &&
               UserData::Instance->userInfo.guide_id == GuideStep::Finished;
    };
    for (const int64_t start = frames_; !isHome();) {
        Require(frames_ - start < int64_t{WayHomeSeconds} * Second, "no taps lead back to the hall");
        Move(Calm, Aim::GoHome);
    }
}

void Gambler::Pause(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame();
    }
}

void Gambler::RunFrame()
{
    watched_.RunFrame();
    if (++frames_ % Second == 0 && watched_.IsLoaded()) {
        RequireWayOn();
    }
    // The draw is skipped while looks is off, so switching it on changes the later moves too.
    if (looks && luck_.Below(FramesPerLook) == 0) {
        const Screen& screen = game_.GetEngine().GetScreen();
        game_.GetEngine().BuildDrawList({screen.width, screen.height});
    }
}

// Runs once a second, so each counter is in seconds and falls back to 0 as soon as its condition
// breaks.
void Gambler::RequireWayOn()
{
    // A quick player may take each tap that is offered before this has seen it, but then the books move.
    const Holdings& books = watched_.Books();
    const Holdings before = std::exchange(booksAtLastCheck_, books);
    noWayOn_ = books.cash != before.cash || !Controls::For(game_, Aim::Advance).empty() ? 0 : noWayOn_ + 1;
    Require(noWayOn_ < NoWayOnSeconds, "no tap has led on for {} s", noWayOn_);

    const Ref<UIGamePlay> table = OpenWindow<UIGamePlay>();
    const int64_t pending = table ? table->pendingProgress : 0;
    // The exchange has to run on every check to keep the last value. If 40 points are first seen
    // now, the count is 0, and five more checks with 40 throw.
    barStuck_ = std::exchange(pendingProgress_, pending) == pending && pending > 0 ? barStuck_ + 1 : 0;
    Require(barStuck_ < BarStuckSeconds, "the progress bar is stuck with {} points to add", pending);

    // It may also start the next roll unseen, but then it has spent a die.
    const bool dieSpent = books.points < before.points;
    rolling_ = table && table->IsPlayingDice && !dieSpent ? rolling_ + 1 : 0;
    Require(rolling_ < RollSeconds, "a roll does not end");
}

void Gambler::Inject(Input kind, glm::vec2 point)
{
    game_.GetBackend().Inject({kind, point});
}

glm::vec2 Gambler::Anywhere()
{
    const Screen& screen = game_.GetEngine().GetScreen();
    return {luck_.Below(screen.width), luck_.Below(screen.height)};
}

// Picks by weight in one pass, each choice replacing the last with its share of the sum so far.
// Weights 40, 10, 10 replace with chances 1, 1/5 and 1/6, so the first survives with 4/5 * 5/6 =
// 2/3. Weights must be positive, as Below divides by the sum. An empty list leaves a random point.
glm::vec2 Gambler::Choose(const std::vector<Choice>& choices)
{
    glm::vec2 point = Anywhere();
    int weights = 0;
    for (const Choice& choice : choices) {
        weights += choice.weight;
        point = luck_.Below(weights) < choice.weight ? choice.point : point;
    }
    return point;
}

void Gambler::Tap(glm::vec2 point, const Mood& mood)
{
    // A burst is 2 to 5 taps.
    const int taps = luck_.Percent(mood.burstPercent) ? 2 + luck_.Below(LongestBurst - 1) : 1;
    const bool inOneFrame = luck_.Percent(50);
    const bool strays = mood.wildPercent > 0 && luck_.Percent(30);
    for (int tap = 0; tap < taps; ++tap) {
        if (tap > 0) {
            // With no pause, several taps reach the game within the same frame.
            Pause(inOneFrame ? 0 : 1);
            point = strays ? Choose(Controls::AllButtons(game_)) : point;
        }
        Inject(Input::TouchBegin, point);
        Inject(Input::TouchEnd, point);
    }
}

void Gambler::Drag(glm::vec2 from, glm::vec2 to)
{
    // At least 1, as the steps below divide by it; the last step lands exactly on the target.
    const int frames = 1 + luck_.Below(from == to ? 3 * Second : Second / 2);
    Inject(Input::TouchBegin, from);
    for (int frame = 1; frame <= frames; ++frame) {
        Inject(Input::TouchMove, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrame();
    }
    // Sometimes the finger stays down into the next move.
    if (luck_.Percent(90)) {
        Inject(Input::TouchEnd, to);
    }
}

// Of 100 lots, 80 tap, 8 drag, 3 press long, 3 turn the wheel by -5 to 5, 5 change the focus and 1
// makes the clock jump.
void Gambler::MoveWildly(const Mood& mood)
{
    const glm::vec2 point = luck_.Percent(70) ? Choose(Controls::AllButtons(game_)) : Anywhere();
    const int lot = luck_.Below(100);
    if (lot < 80) {
        Tap(point, mood);
    } else if (lot < 88) {
        Drag(point, Anywhere());
    } else if (lot < 91) {
        // A long press, while the game goes on beneath it.
        Drag(point, point);
    } else if (lot < 94) {
        game_.GetBackend().Inject({Input::Wheel, point, static_cast<float>(luck_.Below(11) - 5)});
    } else if (lot < 99) {
        Inject(luck_.Percent(50) ? Input::FocusLost : Input::FocusGained);
    } else {
        game_.GetBackend().AdvanceClock(std::chrono::milliseconds(luck_.Below(LongestStallMs)));
    }
}

}
