/*
 * Exercises the coroutine tasks: how they start, complete, pass on results and faults, and combine
 * through OrvoTaskHelper. Most tests build a chain of tasks, complete it by hand or by moving the
 * clock with Frame, and compare the lines written by Note. Noted hands the lines over and forgets
 * them, so each check sees just what is new since the last one.
 */
#include "core/Journal.h"
#include "core/async/OrvoTaskHelper.h"

#include <array>
#include <vector>

namespace Orvo {
namespace {

using TaskTest = JournalFixture;

OrvoTask<int> Doubled(OrvoTask<int> input)
{
    Note("started");
    co_return 2 * co_await input;
}

OrvoTask<> FailAfter(int64_t milliseconds)
{
    co_await Wait(milliseconds);
    throw Exception("failed");
}

TEST_F(TaskTest, StartsAtOnceAndResumesInsideTheCompletingCall)
{
    const auto input = OrvoTask<int>::Create();
    const OrvoTask<int> output = Doubled(Doubled(input));
    // Both coroutines have already run up to their co_await, the inner one first because it is the
    // argument of the outer.
    EXPECT_EQ(Noted(), (Lines{"started", "started"}));
    EXPECT_FALSE(output.IsCompleted());
    // SetResult resumes the whole chain before it returns: 5 becomes 10 in the inner coroutine and
    // 20 in the outer.
    input.SetResult(5);
    EXPECT_EQ(output.GetResult(), 20);

    // A task that is not pooled gives its result again, and without suspending.
    EXPECT_EQ(Doubled(input).GetResult(), 10);
    EXPECT_TRUE(NoteAfter(OrvoTask<>::CompletedTask(), "").IsCompleted());
}

TEST_F(TaskTest, CarriesResultsThatCanOnlyMove)
{
    const auto make = []() -> OrvoTask<std::unique_ptr<int>> {
        co_await OrvoTask<>::CompletedTask();
        co_return std::make_unique<int>(3);
    };
    EXPECT_EQ(*make().GetResult(), 3);
}

TEST_F(TaskTest, RefusesMisuse)
{
    const std::string tooEarly =
        " does not allow call GetResult directly when task not completed. Please use 'await'.";
    const auto number = OrvoTask<int>::Create(true);
    EXPECT_THAT([&] { number.GetResult(); }, ThrowsText<NotSupportedException>("Orvoask" + tooEarly));
    number.SetResult(1);
    const auto completedTwice =
        ThrowsText<InvalidOperationException>("TaskT_TransitionToFinal_AlreadyCompleted");
    EXPECT_THAT([&] { number.SetResult(2); }, completedTwice);
    EXPECT_THAT([&] { number.SetException(Exception{"late"}); }, completedTwice);
    EXPECT_EQ(number.GetResult(), 1);
    // The GetResult above used up the result of this pooled task, so the co_await inside Doubled
    // throws, and that fault comes out of the outer GetResult.
    EXPECT_THROW(Doubled(number).GetResult(), NotSupportedException);

    const auto signal = OrvoTask<>::Create(true);
    const OrvoTask<> first = NoteAfter(signal, "first");
    // A task takes one waiter. The second co_await throws inside its own coroutine and leaves the
    // first waiter in place.
    EXPECT_THROW(NoteAfter(signal, "second").GetResult(), InvalidOperationException);
    signal.SetResult();
    EXPECT_TRUE(first.IsCompleted());
    // Resuming the first waiter consumed the result, so reading it now is refused just like
    // reading too early.
    EXPECT_THAT([&] { signal.GetResult(); }, ThrowsText<NotSupportedException>("OrvoTask" + tooEarly));
    EXPECT_THROW(OrvoTask<>{}.SetResult(), NullReferenceException);
}

TEST_F(TaskTest, AFaultClimbsTheChainAndIsReportedOnlyWhereItIsDetached)
{
    const OrvoTask<> kept = NoteAfter(FailAfter(1), "never");
    Frame();
    EXPECT_EQ(log->TakeErrors(), Lines{});
    // Until here the fault was only stored in the task. Detaching a task that has already failed
    // logs it at once.
    kept.Coroutine();
    EXPECT_THAT(log->Take(LogCapture::Level::Error), testing::ElementsAre(testing::HasSubstr("FailAfter")));

    NoteAfter(FailAfter(1), "never").Coroutine();
    // Nobody can await an OrvoVoid, so its fault goes straight to the log and makes the second of
    // the two lines.
    []() -> OrvoVoid { co_await FailAfter(1); }();
    Frame();
    EXPECT_EQ(log->TakeErrors(), Lines(2, "Orvo::Exception: failed"));
    EXPECT_EQ(Noted(), Lines{});
}

TEST_F(TaskTest, CallsBackCodeThatIsNoCoroutine)
{
    Wait(0).OnCompleted([] { Note("at once"); });
    Wait(1).OnCompleted([] { Note("later"); });
    Wait(1000).OnCompleted([] { Note("dropped at close"); });
    Frame();
    World::Close();
    EXPECT_EQ(Noted(), (Lines{"at once", "later"}));
}

TEST_F(TaskTest, WaitsForAllOrAnyAndAFaultCountsAsCompleted)
{
    using namespace OrvoTaskHelper;
    EXPECT_TRUE(WaitAll({}).IsCompleted());
    EXPECT_TRUE(WaitAny(std::array{Wait(0), Wait(0), Wait(1)}).IsCompleted());

    NoteAfter(WaitAll(std::vector{Wait(300), FailAfter(200), Wait(100)}), "all").Coroutine();
    // At 100 ms the shorter wait ends WaitAny. The loser is not cancelled and notes its line at
    // 200 ms, when FailAfter also fails; WaitAll counts that as completed and ends with the
    // longest wait at 300 ms.
    NoteAfter(WaitAny(std::array{NoteAfter(Wait(200), "loser"), Wait(100)}), "any").Coroutine();
    for (const char* expected : {"any", "loser", "all"}) {
        Frame(100);
        EXPECT_EQ(Noted(), Lines{expected});
    }
    EXPECT_EQ(log->TakeErrors(), Lines{"Orvo::Exception: failed"});
}

TEST_F(TaskTest, ABlockerLetsItsWaiterGoAtTheCountOfCompletions)
{
    const OrvoTaskHelper::CoroutineBlocker blocker{2};
    // The failure at 100 ms is the first completion and the wait at 200 ms the second, which
    // releases the waiter. The fault still reaches whoever reads this task.
    const OrvoTask<> failing = blocker.RunSubCoroutineAsync(FailAfter(100));
    blocker.RunSubCoroutineAsync(Wait(200)).Coroutine();
    blocker.RunSubCoroutineAsync(NoteAfter(Wait(300), "third")).Coroutine();
    NoteAfter(blocker.WaitAsync(), "two completed").Coroutine();
    Frame(100);
    EXPECT_THAT([&] { failing.GetResult(); }, ThrowsText("failed"));
    for (const char* expected : {"two completed", "third"}) {
        Frame(100);
        EXPECT_EQ(Noted(), Lines{expected});
    }
    // Once the count is reached, later waits come back completed, and a count of zero is reached
    // from the start.
    EXPECT_TRUE(blocker.WaitAsync().IsCompleted());
    EXPECT_TRUE(OrvoTaskHelper::CoroutineBlocker{0}.WaitAsync().IsCompleted());
}

TEST_F(TaskTest, ATokenRunsEachCallbackOnceUntilOneThrows)
{
    const auto token = MakeRef<OrvoCancellationToken>();
    // The inner Add returns the callback, and the outer one adds it again; it is held once and so
    // runs once. By then the token already counts as disposed.
    token->Add(token->Add([&] { Note(token->IsDispose() ? "added twice" : "not cancelled yet"); }));
    token->Remove(token->Add([] { Note("removed"); }));
    // The throw is logged and ends the run, so the callback added after it is skipped.
    token->Add([] { throw Exception("callback"); });
    token->Add([] { Note("skipped"); });

    OrvoCancelationTokenHelper::CancelAfter(token, 1000).Coroutine();
    Frame(999);
    EXPECT_FALSE(OrvoTaskHelper::IsCancel(token));
    Frame(1);
    token->Cancel();
    EXPECT_EQ(Noted(), Lines{"added twice"});
    EXPECT_EQ(log->TakeErrors(), Lines{"Orvo::Exception: callback"});
    EXPECT_FALSE(OrvoTaskHelper::IsCancel(nullptr));
}

}
}
