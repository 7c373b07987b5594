/*
 * Checks the ways a typed wait on an ObjectWait can end: with the value given to Notify, or with
 * an Error that says it timed out, was cancelled or lost its component. Waits are told apart by
 * the type of the value.
 */
#include "core/entity/ObjectWait.h"

#include "support/WorldFixture.h"

namespace Orvo {
namespace {

using ObjectWaitSystem::Notify;
using ObjectWaitSystem::Wait;

struct Answer {
    int32_t Error = WaitTypeError::Success;
    int value = 0;
};

struct Signal {
    int32_t Error = WaitTypeError::Success;
};

class ObjectWaitTest : public WorldFixture {
protected:
    ObjectWait& waits = *ProcessScene().AddComponent<ObjectWait>();
};

TEST_F(ObjectWaitTest, DeliversTheNextValueOfTheType)
{
    // Nobody waits yet, so this value is dropped and not kept for the wait below, which gets 2.
    Notify(waits, Answer{.value = 1});
    const OrvoTask<Answer> answer = Wait<Answer>(waits, 100);
    Notify(waits, Signal{});
    EXPECT_FALSE(answer.IsCompleted());
    Notify(waits, Answer{.value = 2});
    Frame(100);
    EXPECT_EQ(answer.GetResult().value, 2);
}

TEST_F(ObjectWaitTest, SaysWhyAWaitEndedWithoutAValue)
{
    const auto token = MakeRef<OrvoCancellationToken>();
    const OrvoTask<Answer> replaced = Wait<Answer>(waits, 50);
    // A second wait for the same type ends the first with Cancel; the first one's timeout of 50 no
    // longer counts.
    const OrvoTask<Answer> timedOut = Wait<Answer>(waits, 100);
    const OrvoTask<Signal> cancelled = Wait<Signal>(waits, token);
    token->Cancel();
    Frame(99);
    EXPECT_FALSE(timedOut.IsCompleted());
    Frame(1);
    EXPECT_EQ(replaced.GetResult().Error, WaitTypeError::Cancel);
    EXPECT_EQ(timedOut.GetResult().Error, WaitTypeError::Timeout);
    EXPECT_EQ(cancelled.GetResult().Error, WaitTypeError::Cancel);
}

TEST_F(ObjectWaitTest, TellsEveryWaiterOfItsDestructionEvenAtClose)
{
    // Keeps the component's memory past the close, so that a wait on a destroyed one can be tried
    // at the end.
    const Ref<ObjectWait> held = waits;
    const OrvoTask<Answer> answer = Wait<Answer>(waits, 100, MakeRef<OrvoCancellationToken>());
    const OrvoTask<Signal> signal = Wait<Signal>(waits);
    World::Close();
    EXPECT_EQ(answer.GetResult().Error, WaitTypeError::Destroy);
    EXPECT_EQ(signal.GetResult().Error, WaitTypeError::Destroy);
    EXPECT_EQ(Wait<Signal>(*held).GetResult().Error, WaitTypeError::Destroy);
}

}
}
