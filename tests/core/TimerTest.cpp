/*
 * Drives the timer component by moving the test clock and checking which lines the waits and
 * handlers have noted. Handler timers go through ActionHandler, which runs the function carried by
 * the timer's argument, so each test decides what happens when a timer fires. The After helper
 * runs one frame and returns the lines noted since the last look.
 */
#include "core/Journal.h"

namespace Orvo {
namespace {

constexpr int32_t ActionTimer = 7;

struct Action : Object {
    std::function<void()> run;
};

struct ActionHandler : ATimer<Action> {
    // The argument arrives as null when the object given to the timer is not an Action.
    void Run(Ref<Action> t) override { t ? t->run() : Note("null"); }
};

class TimerTest : public JournalFixture {
protected:
    TimerTest()
    {
        Assembly assembly{"Test"};
        assembly.Add<ActionHandler>(InvokeAttribute{ActionTimer});
        Register(assembly);
    }

    static Ref<Action> Doing(std::function<void()> run)
    {
        Ref<Action> action = MakeRef<Action>();
        action->run = std::move(run);
        return action;
    }

    static Ref<Action> Noting(std::string line)
    {
        return Doing([line] { Note(line); });
    }

    Lines After(int64_t milliseconds)
    {
        Frame(milliseconds);
        return Noted();
    }

    TimerComponent& timers = *TimerComponent::Instance;
};

TEST_F(TimerTest, WaitsEndByDueTimeAndThenInTheOrderOfStarting)
{
    // Adding this delay to the clock must not wrap round to a time in the past, or the line would
    // turn up below.
    NoteAfter(timers.WaitAsync(INT64_MAX), "for ever").Coroutine();
    NoteAfter(timers.WaitAsync(500), "a").Coroutine();
    NoteAfter(timers.WaitTillAsync(now + 500), "b").Coroutine();
    NoteAfter(timers.WaitAsync(499), "c").Coroutine();
    NoteAfter(timers.WaitFrameAsync(), "frame").Coroutine();
    NoteAfter(timers.WaitAsync(0), "zero").Coroutine();
    NoteAfter(timers.WaitTillAsync(now), "now").Coroutine();
    EXPECT_EQ(After(0), (Lines{"zero", "now"}));
    EXPECT_EQ(After(498), Lines{"frame"});
    // The clock now stands 500 ms after the start: "c" was due at 499, while "a" and "b" share 500
    // and keep the order in which they were started.
    EXPECT_EQ(After(2), (Lines{"c", "a", "b"}));
}

TEST_F(TimerTest, AWaitStartedInAnUpdateEndsInALaterOne)
{
    const auto twice = []() -> OrvoTask<> {
        co_await Wait(1);
        Note("first");
        // This wait is overdue as soon as it starts, yet it is left for the next update, even one
        // that does not move the clock.
        co_await Wait(-5);
        Note("second");
    };
    twice().Coroutine();
    EXPECT_EQ(After(16), Lines{"first"});
    EXPECT_EQ(After(0), Lines{"second"});
}

TEST_F(TimerTest, CancellingEndsAWaitInsideTheCall)
{
    const auto token = MakeRef<OrvoCancellationToken>();
    NoteAfter(timers.WaitAsync(10, token), "expired").Coroutine();
    NoteAfter(timers.WaitAsync(500, token), "cancelled").Coroutine();
    EXPECT_EQ(After(10), Lines{"expired"});
    // The first wait is over and has let go of the token, so cancelling ends just the second. A
    // wait started on a cancelled token comes back completed.
    token->Cancel();
    NoteAfter(timers.WaitAsync(500, token), "too late to start").Coroutine();
    EXPECT_EQ(Noted(), (Lines{"cancelled", "too late to start"}));
    EXPECT_EQ(After(500), Lines{});
}

TEST_F(TimerTest, RepeatsFromTheFrameInWhichItFiredUntilRemoved)
{
    EXPECT_EQ(timers.NewRepeatedTimer(99, ActionTimer, Noting("never")), 0);
    EXPECT_EQ(log->TakeErrors(), Lines{"time too small: 99"});

    int64_t repeated = timers.NewRepeatedTimer(100, ActionTimer, Noting("repeated"));
    const int64_t frame = timers.NewFrameTimer(ActionTimer, Noting("frame"));
    // A jump of 350 ms fires the 100 ms timer once, not three times. It is next due at 350 + 100 =
    // 450, so 99 ms more bring nothing and the last millisecond does.
    EXPECT_EQ(After(350), (Lines{"frame", "repeated"}));
    EXPECT_EQ(After(99), Lines{"frame"});
    EXPECT_TRUE(timers.Remove(frame));
    EXPECT_FALSE(timers.Remove(frame));
    EXPECT_EQ(After(1), Lines{"repeated"});
    // Given the address of the id, Remove also sets it to zero, so that a stale id is not kept.
    EXPECT_TRUE(timers.Remove(&repeated));
    EXPECT_EQ(repeated, 0);
    EXPECT_EQ(After(100), Lines{});
}

TEST_F(TimerTest, AHandlerMayRemoveItsOwnTimerAndOneThatIsDueBehindIt)
{
    int64_t own = 0;
    int64_t behind = 0;
    // The ids are captured by reference because they are assigned only after the handler has been
    // built. Both removals must report success: a timer is still live while its handler runs, and
    // so is one waiting behind it in the same update.
    own = timers.NewFrameTimer(ActionTimer, Doing([&] {
                                   Note(timers.Remove(own) && timers.Remove(behind) ? "removed" : "not live");
                               }));
    behind = timers.NewOnceTimer(now + 1, ActionTimer, Noting("never"));
    EXPECT_EQ(After(1), Lines{"removed"});
    EXPECT_EQ(After(1), Lines{});
}

TEST_F(TimerTest, AOnceTimerInThePastIsLoggedAndStillFires)
{
    // A plain Object is not an Action, so the handler notes "null".
    const int64_t id = timers.NewOnceTimer(now - 1000, ActionTimer, MakeRef<Object>());
    EXPECT_EQ(log->TakeErrors(), Lines{fmt::format("new once time too small: {}", now - 1000)});
    EXPECT_EQ(After(0), Lines{"null"});
    // A once timer is gone after it has fired, so there is nothing left to remove.
    EXPECT_FALSE(timers.Remove(id));
}

TEST_F(TimerTest, TimersBehindAFailingHandlerFireInTheNextUpdateThoughNothingElseIsPending)
{
    timers.NewOnceTimer(now + 1, ActionTimer, Doing([] { throw Exception("handler"); }));
    // Both timers are due in the 16 ms frame, but the exception ends that update before this one
    // is reached. It must stay queued for the next update, with no new timer needed to wake the
    // component.
    NoteAfter(Wait(2), "behind").Coroutine();
    EXPECT_EQ(After(16), Lines{});
    EXPECT_EQ(log->TakeErrors(), Lines{"Orvo::Exception: handler"});
    EXPECT_EQ(After(0), Lines{"behind"});
}

}
}
