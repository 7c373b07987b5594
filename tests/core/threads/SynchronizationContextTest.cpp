/*
 * Checks that callbacks posted to the main thread's synchronization context run there, in the
 * order of posting, when a frame pumps it. It also covers callbacks that post or throw, and shows
 * that tasks and random numbers work separately on another thread.
 */
#include "core/Journal.h"
#include "core/random/RandomGenerator.h"

#include <numeric>
#include <thread>

namespace Orvo {
namespace {

using SynchronizationContextTest = JournalFixture;

TEST_F(SynchronizationContextTest, RunsPostsFromManyThreadsHereInTheOrderOfPosting)
{
    constexpr int Threads = 3;
    constexpr int PostsEach = 3000;
    // Touched only by callbacks on the main thread, so it needs no lock.
    std::vector<int> ran;
    std::mutex turn;
    int posted = 0;
    std::array<int, Threads> nextOwn{};
    const auto mainThread = std::this_thread::get_id();

    // Declared after all that the posters use, so they are joined before any of it is destroyed.
    std::vector<std::jthread> posters;
    posters.reserve(Threads);
    for (int& next : nextOwn) {
        posters.emplace_back([&] {
            for (int i = 0; i < PostsEach; ++i) {
                // The first post races with the other threads'; the second has a known place among them.
                MainThreadSynchronizationContext::Instance->Post([&, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(next++, i);
                });
                // Taking the number and posting under one lock makes the numbers follow the order
                // of posting. Without it, a thread could take 5 and post after the one that took
                // 6.
                const std::scoped_lock lock{turn};
                MainThreadSynchronizationContext::Instance->Post(
                    [&, place = posted++] { ran.push_back(place); });
            }
        });
    }
    // 3 * 3000 places. Each thread posts its own callback before the numbered one, so when all
    // places have run, the others have too.
    while (ran.size() < size_t{Threads} * PostsEach) {
        Frame();
    }
    EXPECT_TRUE(std::ranges::is_sorted(ran));
    EXPECT_THAT(nextOwn, testing::Each(PostsEach));
}

TEST_F(SynchronizationContextTest, OnePumpRunsWhatCallbacksPostAndSurvivesThoseThatThrow)
{
    const Ref<ThreadSynchronizationContext> context = ThreadSynchronizationContext::Current();
    context->Post([&] {
        // Goes to the end of the queue, behind the post that notes the scene's name, but still
        // runs in the same frame.
        context->Post([] { Note("nested"); });
        throw Exception("first");
    });
    context->Post([](Ref<Object> state) { Note(state.As<Scene>()->Name); }, ProcessScene());
    Frame();
    EXPECT_EQ(log->TakeErrors(), Lines{"Orvo::Exception: first"});

    // No frame comes before the close, so this callback is dropped.
    context->Post([] { Note("never"); });
    World::Close();
    EXPECT_EQ(Noted(), (Lines{"Process", "nested"}));
}

TEST_F(SynchronizationContextTest, AnotherThreadHasTasksAndRandomNumbersOfItsOwn)
{
    RandomGenerator::Seed(1);
    const int64_t expected = RandomGenerator::RandInt64();
    // Seeding again rewinds to the same first number. The other thread draws one in between, and
    // the draw at the end shows that this did not advance the generator here.
    RandomGenerator::Seed(1);
    const std::jthread other{[expected] {
        const auto signal = OrvoTask<>::Create();
        const OrvoTask<> waiter = NoteAfter(signal, "on the other thread");
        signal.SetResult();
        EXPECT_TRUE(waiter.IsCompleted());
        EXPECT_NE(RandomGenerator::RandInt64(), expected);
    }};
    // The other thread may still be at work, so both threads may be using tasks at once.
    Wait(1).OnCompleted([] {});
    Frame();
    EXPECT_EQ(RandomGenerator::RandInt64(), expected);
}

}
}
