/*
 * Checks how suspended coroutines end when the entity they step on, or the whole World, goes away
 * beneath them. The coroutines note each point they reach and a Local notes the end of its frame,
 * so one list of lines shows both what ran and the order in which frames were freed. In a quiet
 * end the "freed" lines appear without the line that follows the co_await. Disposing an entity
 * does not free its steps at once: they stay suspended until their wait is over and end there,
 * whereas closing the World frees them immediately.
 */
#include "core/Journal.h"
#include "core/async/OrvoTaskHelper.h"

#include <array>

namespace Orvo {
namespace {

// Notes the end of the frame that holds it.
struct Local {
    std::string name;

    ~Local() { Note("freed " + name); }
};

class Table : public Entity {
public:
    OrvoTask<> MemberStep(int64_t milliseconds)
    {
        co_await Wait(milliseconds);
        Note("member step");
    }
};

// The entity comes in as a parameter, which ties the coroutine to it: once self is disposed, the
// code after the co_await does not run.
OrvoTask<> Step(Table& self, OrvoTask<> awaited)
{
    // Stands outside the try block, so its line would follow "caught" if an exception came
    // through.
    const Local local{"step"};
    try {
        co_await awaited;
    } catch (...) {
        // A quiet end is no exception: this line appears in none of the expected lists.
        Note("caught");
    }
    Note(self.IsDisposed() ? "step on a disposed table" : "step");
}

// Takes no entity, so disposing the table reaches it only through the task it awaits.
OrvoTask<> Caller(OrvoTask<> awaited)
{
    const Local local{"caller"};
    co_await awaited;
    Note("caller");
}

struct Deal {
    Ref<Table> table;
};

struct DealHandler : AEvent<Deal> {
    // The Deal lives in this frame, so its Ref keeps the table's memory valid for the reference
    // that Step holds.
    OrvoTask<> Run(Scene&, Deal a) override { co_await Step(*a.table, Wait(100)); }
};

struct Quit {};

struct QuitHandler : AEvent<Quit> {
    OrvoTask<> Run(Scene& scene, Quit) override
    {
        // The scene must stay readable after the close, since its name is noted next.
        World::Close();
        Note("closed " + scene.Name);
        co_return;
    }
};

class LifetimeTest : public JournalFixture {
protected:
    LifetimeTest()
    {
        Assembly assembly{"Test"};
        assembly.Add<DealHandler>(EventAttribute{SceneType::None});
        assembly.Add<QuitHandler>(EventAttribute{SceneType::None}, EventAttribute{SceneType::Process});
        Register(assembly);
    }

    Ref<Table> table = ProcessScene().AddChild<Table>(FromPool);
    // The inner frame is freed before the one that awaits it.
    const Lines endedQuietly{"freed step", "freed caller"};
};

TEST_F(LifetimeTest, AStepWhoseEntityWasDisposedEndsQuietlyWithItsCallers)
{
    // The fixture's own table is held by a Ref and its memory would never expire, so this test
    // needs one that nobody holds.
    Table& unheld = *ProcessScene().AddChild<Table>();
    const std::weak_ptr<Object> memory = unheld.weak_from_this();
    Caller(Step(unheld, Wait(100))).Coroutine();
    unheld.MemberStep(100).Coroutine();
    unheld.Dispose();
    Frame(50);
    // Halfway through the wait of 100 the suspended steps still refer to the disposed table, so
    // its memory must remain; it may go only when they have ended.
    EXPECT_FALSE(memory.expired());
    Frame(50);
    EXPECT_EQ(Noted(), endedQuietly);
    EXPECT_TRUE(memory.expired());
}

TEST_F(LifetimeTest, AStepDoesNotCarryOverToTheNextLifeOfAPooledEntity)
{
    Caller(Step(*table, Wait(100))).Coroutine();
    table->Dispose();
    // The pool hands back the very same object, so its address alone cannot tell the old life from
    // the new one. Only the step begun in the new life may run on.
    ASSERT_EQ(ProcessScene().AddChild<Table>(FromPool), table);
    table->MemberStep(100).Coroutine();
    Frame(100);
    EXPECT_EQ(Noted(), (Lines{"freed step", "freed caller", "member step"}));
}

TEST_F(LifetimeTest, AStepThatDisposesItsOwnEntityRunsOnToItsNextRealWait)
{
    const auto leave = [](Table& self) -> OrvoTask<> {
        self.Dispose();
        // A wait of 0 does not stop the coroutine although its entity is disposed. The wait of 1
        // inside Step does, and that end passes back to here, so "never" is not reached.
        co_await Wait(0);
        Note("ran on");
        co_await Step(self, Wait(1));
        Note("never");
    };
    leave(*table).Coroutine();
    Frame();
    EXPECT_EQ(Noted(), (Lines{"ran on", "freed step"}));
}

TEST_F(LifetimeTest, AbandoningEndsPresentAndLaterAwaitersEvenWithoutAWorld)
{
    World::Close();
    const auto load = OrvoTask<>::Create();
    const OrvoTask<> caller = Caller(Step(*table, load));
    // The awaiters are ended within this call; no Frame runs before the notes are compared.
    load.Abandon();
    EXPECT_EQ(Noted(), endedQuietly);
    EXPECT_EQ(caller.Status(), AwaiterStatus::Abandoned);

    // A result that arrives after the abandoning changes nothing: the next awaiter still ends
    // quietly.
    load.SetResult();
    Caller(Step(*table, load)).Coroutine();
    EXPECT_EQ(Noted(), endedQuietly);
}

TEST_F(LifetimeTest, AQuietEndPassesThroughWaitAllWaitAnyAndPublishAsync)
{
    using namespace OrvoTaskHelper;
    // Each MemberStep ends quietly when its own wait is over. After 100 the other task of each
    // group is still pending, so no group is complete. After 200 WaitAll is abandoned because one
    // of its tasks was, while WaitAny succeeds if any task did and is abandoned only if none did.
    const OrvoTask<> all = WaitAll(std::array{table->MemberStep(100), Wait(200)});
    const OrvoTask<> anyOfSome = WaitAny(std::array{table->MemberStep(100), Wait(200)});
    const OrvoTask<> anyOfNone = WaitAny(std::array{table->MemberStep(100), table->MemberStep(200)});
    // The quiet end travels from Step through the handler's Run and PublishAsync to Caller.
    Caller(EventSystem::Instance->PublishAsync(ProcessScene(), Deal{table})).Coroutine();
    table->Dispose();

    Frame(100);
    EXPECT_EQ(Noted(), endedQuietly);
    EXPECT_FALSE(all.IsCompleted() || anyOfSome.IsCompleted() || anyOfNone.IsCompleted());
    Frame(100);
    EXPECT_EQ(all.Status(), AwaiterStatus::Abandoned);
    EXPECT_EQ(anyOfSome.Status(), AwaiterStatus::Succeeded);
    EXPECT_EQ(anyOfNone.Status(), AwaiterStatus::Abandoned);
}

// The leak checker has the last word on this one.
TEST_F(LifetimeTest, ClosingFreesEverySuspendedFrameAndASecondWorldStarts)
{
    const auto token = MakeRef<OrvoCancellationToken>();
    const auto lock = CoroutineLockComponent::Instance->Wait(CoroutineLockType::DB, 1).GetResult();
    // Queues behind the lock taken above, so this one is left pending at the close.
    CoroutineLockComponent::Instance->Wait(CoroutineLockType::DB, 1).Coroutine();
    const OrvoTask<> waits[] = {
        Wait(100),
        TimerComponent::Instance->WaitAsync(100, token),
        World::WaitFrameFinish(),
        OrvoTask<>::Create(),
        OrvoTaskHelper::WaitAll(
            std::array{Wait(100), OrvoTaskHelper::WaitAny(std::array{Wait(100), Wait(200)})}),
    };
    for (const OrvoTask<>& wait : waits) {
        Caller(wait).Coroutine();
    }
    World::Close();
    // One line for each entry of waits, and no "caller", since none of them resumed normally.
    EXPECT_EQ(Noted(), Lines(std::size(waits), "freed caller"));

    Open(log);
    Step(*ProcessScene().AddChild<Table>(), Wait(100)).Coroutine();
    // The token and the lock stem from the closed World; using them now must not disturb the
    // second one.
    token->Cancel();
    lock->Dispose();
    Frame(100);
    EXPECT_EQ(Noted(), (Lines{"step", "freed step"}));
}

TEST_F(LifetimeTest, ACoroutineThatClosesTheWorldRunsOnToItsNextWait)
{
    const auto quit = [](const Local& callersLocal) -> OrvoTask<> {
        // callersLocal lives in the caller's frame, so the close must not free that frame while
        // this coroutine is still running.
        co_await Wait(1);
        World::Close();
        Note("still sees " + callersLocal.name);
        co_await OrvoTask<>::Create();
        Note("never");
    };
    const auto caller = [&]() -> OrvoTask<> {
        const Local local{"local"};
        co_await quit(local);
    };
    caller().Coroutine();
    // Due in the same frame but queued later, so it is still suspended when the World closes and
    // is freed there, before "still sees local".
    Caller(Wait(1)).Coroutine();
    Frame();
    EXPECT_EQ(Noted(), (Lines{"freed caller", "still sees local", "freed local"}));
}

TEST_F(LifetimeTest, AHandlerMayCloseTheWorld)
{
    table = nullptr;
    // The handler is registered for two scene types and runs twice. The second run takes place
    // after the first has closed the World, and its own close does no harm.
    EXPECT_TRUE(EventSystem::Instance->PublishAsync(ProcessScene(), Quit{}).IsCompleted());
    EXPECT_EQ(Noted(), (Lines{"closed Process", "closed Process"}));
}

}
}
