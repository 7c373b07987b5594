/*
 * Checks how coroutines queue for a lock on one key. Hold takes the lock, notes its name with the
 * lock's level, waits and releases, so the journal shows who got in and in what order. The level
 * counts places in the queue from 1, and starts again once the key is free.
 */
#include "core/Journal.h"

namespace Orvo {
namespace {

using CoroutineLockTest = JournalFixture;

OrvoTask<Ref<CoroutineLock>> Lock(int64_t key = 1, int32_t timeout = 0)
{
    return CoroutineLockComponent::Instance->Wait(CoroutineLockType::DB, key, timeout);
}

// The body does not use the entity, but the coroutine ends with it, which the test that disposes
// `gone` relies on.
OrvoTask<> Hold(Entity&, std::string name, int64_t holdMs, int32_t timeout = 0)
{
    const Ref<CoroutineLock> lock = co_await Lock(1, timeout);
    Note(name + std::to_string(lock->level));
    co_await Wait(holdMs);
    lock->Dispose();
}

TEST_F(CoroutineLockTest, HandsOverInOrderOfArrivalInTheFrameOfTheRelease)
{
    Hold(ProcessScene(), "a", 100).Coroutine();
    Hold(ProcessScene(), "b", 0, 150).Coroutine();
    Hold(ProcessScene(), "c", 100).Coroutine();
    EXPECT_EQ(Noted(), Lines{"a1"});
    // Another key is free although key 1 is held.
    EXPECT_TRUE(Lock(2).IsCompleted());
    // The release of a lets b in, and as b holds for 0 ms, c follows in the same frame.
    Frame(100);
    EXPECT_EQ(Noted(), (Lines{"b2", "c3"}));

    // The time-out of a waiter that was served changes nothing, and the key is free again.
    Frame(100);
    EXPECT_EQ(Lock().GetResult()->level, 1);
}

TEST_F(CoroutineLockTest, AWaiterThatTimesOutFailsAndIsSkipped)
{
    Hold(ProcessScene(), "a", 500).Coroutine();
    // Kept so that its failure can be read from the task below.
    const OrvoTask<> impatient = Hold(ProcessScene(), "b", 0, 100);
    Hold(ProcessScene(), "c", 0).Coroutine();
    Frame(100);
    EXPECT_THAT([&] { impatient.GetResult(); }, ThrowsText("coroutine is timeout!"));
    Frame(400);
    // The waiter that timed out used up no level: c gets 2, not 3.
    EXPECT_EQ(Noted(), (Lines{"a1", "c2"}));
}

TEST_F(CoroutineLockTest, HoldersAndWaitersThatEndQuietlyDoNotBlockTheKey)
{
    const Ref<Entity> gone = ProcessScene().AddChild<Entity>();
    Hold(*gone, "holder", 100).Coroutine();
    Hold(*gone, "waiter", 100, 1000).Coroutine();
    Hold(ProcessScene(), "survivor", 0).Coroutine();
    gone->Dispose();
    Frame(100);
    // The disposed waiter notes nothing, but its turn still counts, so the survivor gets level 3.
    EXPECT_EQ(Noted(), (Lines{"holder1", "survivor3"}));
}

TEST_F(CoroutineLockTest, ASecondReleaseDoesNotLetTwoIn)
{
    const Ref<CoroutineLock> lock = Lock().GetResult();
    lock->Dispose();
    lock->Dispose();
    Hold(ProcessScene(), "a", 100).Coroutine();
    Hold(ProcessScene(), "b", 100).Coroutine();
    Frame();
    // The lock passes on only in the frame, so a queues behind the released one and gets level 2.
    // Since a holds for 100 ms, b could only get in through a release counted twice.
    EXPECT_EQ(Noted(), Lines{"a2"});
}

TEST_F(CoroutineLockTest, WarnsOnceOfALongChainAndRefusesAnUnknownType)
{
    for (int i = 0; i < 150; ++i) {
        // With an empty name the note is the bare level.
        Hold(ProcessScene(), "", 0).Coroutine();
    }
    Frame();
    EXPECT_EQ(Noted().back(), "150");
    EXPECT_EQ(log->Take(LogCapture::Level::Warning), Lines{"too much coroutine level: 5 1"});

    // Valid types lie between these two, which are both just out of range.
    for (const int32_t type : {-1, CoroutineLockType::Max}) {
        EXPECT_THROW(CoroutineLockComponent::Instance->Wait(type, 1).GetResult(), IndexOutOfRangeException);
    }
}

}
}
