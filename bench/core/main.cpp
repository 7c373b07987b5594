// The framework's tasks, timers and events against Boost.Asio's coroutines, and how its update pass scales.

#include "core/event/Systems.h"
#include "harness/Allocations.h"
#include "harness/Comparison.h"
#include "support/VirtualWorld.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace Orvo {

namespace {

namespace asio = boost::asio;
using benchmark::State;

// Spread over waits of 1 to 100 ms, these make 100 coroutines for each length.
constexpr int PendingTimers = 10'000;
constexpr int LongestWaitMs = 100;
constexpr int WarmUpRounds = 2;
constexpr int AsioSingleThreaded = 1;

// Not inlined, so that the compiler cannot do away with the frame on either side.
[[gnu::noinline]] OrvoTask<int> Next(int value)
{
    co_return value + 1;
}

[[gnu::noinline]] asio::awaitable<int> AsioNext(int value)
{
    co_return value + 1;
}

// `value & 1` feeds each result into the next call: 0 gives 1, 1 gives 2, and 2 gives 0 again. The
// argument thus depends on the call before, yet never grows.
OrvoTask<> CallAndAwait(State& state)
{
    int value = co_await Next(0);
    // The watch starts after one full call, so the frame of this coroutine and whatever the first
    // call sets up stay out of the count.
    const AllocationWatch watch{state};
    while (state.KeepRunning()) {
        value = co_await Next(value & 1);
        benchmark::DoNotOptimize(value);
    }
}

asio::awaitable<void> AsioCallAndAwait(State& state)
{
    int value = co_await AsioNext(0);
    while (state.KeepRunning()) {
        value = co_await AsioNext(value & 1);
        benchmark::DoNotOptimize(value);
    }
}

void Task(State& state)
{
    // Nothing in the coroutine waits for a timer or an event, so it needs neither a world nor an
    // update loop to finish.
    CallAndAwait(state).GetResult();
}

void AsioTask(State& state)
{
    asio::io_context context{AsioSingleThreaded};
    asio::co_spawn(context, AsioCallAndAwait(state), asio::detached);
    // Returns once the spawned coroutine has ended, since the context then has no work left. The
    // whole timed loop runs inside this call.
    context.run();
}

// On both sides each round ends all the pending waits, and each resumed coroutine starts its next.
OrvoTask<> KeepWaiting(int64_t waitMs, int64_t& resumed)
{
    while (true) {
        co_await TimerComponent::Instance->WaitAsync(waitMs);
        ++resumed;
    }
}

// The due times are long past, so that the context never sleeps.
asio::awaitable<void> AsioKeepWaiting(asio::io_context& context, int64_t waitMs, int64_t& resumed)
{
    asio::steady_timer timer{context};
    // Each round moves the due times on by the longest wait. Round 0 covers 1 to 100 ms after the
    // start and round 1 covers 101 to 200 ms, so no wait of one round is due after a wait of the
    // next.
    for (asio::steady_timer::time_point round{-std::chrono::hours{24}};;
         round += std::chrono::milliseconds{LongestWaitMs}) {
        timer.expires_at(round + std::chrono::milliseconds{waitMs});
        co_await timer.async_wait(asio::use_awaitable);
        ++resumed;
    }
}

void Timer(State& state)
{
    // Declared before the world, and so destroyed after it, because the waiting coroutines keep a
    // reference to it.
    int64_t resumed = 0;
    VirtualWorld world;
    VirtualWorld::Open(nullptr);
    for (int i = 0; i < PendingTimers; ++i) {
        KeepWaiting(1 + i % LongestWaitMs, resumed).Coroutine();
    }
    // Runs before the watch and the timed loop, so what the first rounds allocate is not counted.
    for (int round = 0; round < WarmUpRounds; ++round) {
        world.Frame(LongestWaitMs);
    }

    resumed = 0;
    const AllocationWatch watch{state};
    // A batch counts as 10,000 iterations, so the reported time is that of a single wait.
    while (state.KeepRunningBatch(PendingTimers)) {
        world.Frame(LongestWaitMs);
    }
    // Holds only if each frame ends each wait exactly once. The library runs whole batches: if it
    // wants 25,000 iterations, three frames run and both numbers are 30,000.
    if (resumed != state.iterations()) {
        state.SkipWithError("not every wait ended");
    }
}

void AsioTimer(State& state)
{
    int64_t resumed = 0;
    asio::io_context context{AsioSingleThreaded};
    for (int i = 0; i < PendingTimers; ++i) {
        asio::co_spawn(context, AsioKeepWaiting(context, 1 + i % LongestWaitMs, resumed), asio::detached);
    }
    const auto round = [&] {
        // Counts resumed waits and not handlers, because starting the spawned coroutines takes
        // handlers too. `run` would not do here: the coroutines always start another wait, so it
        // would never return.
        for (resumed = 0; resumed < PendingTimers;) {
            context.run_one();
        }
    };
    for (int i = 0; i < WarmUpRounds; ++i) {
        round();
    }
    while (state.KeepRunningBatch(PendingTimers)) {
        round();
    }
}

// The handler is registered by its type and gets no arguments, so the event itself carries the
// address of the counter.
struct Counted {
    int64_t* count;
};

class CountedHandler : public AEvent<Counted> {
    OrvoTask<> Run(Scene&, Counted a) override
    {
        ++*a.count;
        co_return;
    }
};

void Publish(State& state)
{
    const VirtualWorld world;
    VirtualWorld::Open(nullptr);
    Assembly assembly{"Bench"};
    assembly.Add<CountedHandler>(EventAttribute{SceneType::Process});
    VirtualWorld::Register(assembly);
    Scene& scene = *Root::Instance->Scene;

    int64_t count = 0;
    // Publishes once to warm up, then takes that event out of the count, so that it can be
    // compared with the iterations below.
    EventSystem::Instance->Publish(scene, Counted{&count});
    count = 0;
    const AllocationWatch watch{state};
    while (state.KeepRunning()) {
        EventSystem::Instance->Publish(scene, Counted{&count});
    }
    if (count != state.iterations()) {
        state.SkipWithError("not every event was handled");
    }
}

class Ticker : public Entity, public IUpdate {
public:
    int64_t ticks = 0;
};

class TickerUpdateSystem : public UpdateSystem<Ticker> {
    void Update(Ticker& self) override { ++self.ticks; }
};

// Times one entity's share of an update pass. With a cost that grows in step with the number of
// entities, two sizes would give the same time.
template <int EntityCount>
void UpdatePass(State& state)
{
    VirtualWorld world;
    VirtualWorld::Open(nullptr);
    Assembly assembly{"Bench"};
    assembly.Add<TickerUpdateSystem>(ObjectSystemAttribute{});
    VirtualWorld::Register(assembly);
    Ref<Ticker> last;
    for (int i = 0; i < EntityCount; ++i) {
        last = Root::Instance->Scene->AddChildWithId<Ticker>(i);
    }

    while (state.KeepRunningBatch(EntityCount)) {
        EventSystem::Instance->Update();
    }
    // The entity ticks once in a pass, and a pass counts EntityCount iterations: 100 passes over
    // 1,000 entities give 100 ticks and 100,000 iterations.
    if (last->ticks * EntityCount != state.iterations()) {
        state.SkipWithError("not every entity was updated");
    }
}

}

}

int main(int argc, char** argv)
{
    using namespace Orvo;
    // An event is measured against one awaited Asio call, and may cost three of them. For `update`
    // both sides are our own: an entity among 100,000 may cost three times what it costs among
    // 1,000. UpdatePass has no AllocationWatch, so it must not ask for `allocationFree`, which
    // fails without a count.
    return RunComparisons(
        argc, argv,
        {
            {.name = "task", .ours = Task, .peer = AsioTask, .maxRatio = 1.0, .allocationFree = true},
            {.name = "timer", .ours = Timer, .peer = AsioTimer, .maxRatio = 0.5, .allocationFree = true},
            {.name = "publish", .ours = Publish, .peer = AsioTask, .maxRatio = 3.0, .allocationFree = true},
            {.name = "update", .ours = UpdatePass<100'000>, .peer = UpdatePass<1'000>, .maxRatio = 3.0},
        });
}
