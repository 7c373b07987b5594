/*
 * Carries a coroutine from one wait to the next: Suspend leaves its frame with the awaited task,
 * Continue resumes it, and End frees it and reports the outcome. A changed generation or a
 * disposed owner ends the frame instead.
 */
#include "core/async/TaskPromise.h"

#include "core/entity/Entity.h"

namespace Orvo::Detail {

void TaskPromise::Pin(const Entity& entity)
{
    owner_ = {entity.shared_from_this(), &entity};
    ownerInstanceId_ = entity.InstanceId();
}

void TaskPromise::Suspend(std::coroutine_handle<> frame, TaskState& awaited, bool outlivesAbandon)
{
    if (awaited.Status() == AwaiterStatus::Abandoned || generation_ != TaskState::Generation()) {
        End(frame, AwaiterStatus::Abandoned);
        return;
    }
    frame_ = frame;
    outlivesAbandon_ = outlivesAbandon;
    awaited.Await(*this);
}

void TaskPromise::Continue(AwaiterStatus outcome) noexcept
{
    // A live owner with another instance id was disposed and taken into use again, so it no longer
    // counts.
    const bool ownerIsGone = owner_ && (owner_->IsDisposed() || owner_->InstanceId() != ownerInstanceId_);
    const bool worldIsGone = generation_ != TaskState::Generation();
    if (ownerIsGone || worldIsGone || (outcome == AwaiterStatus::Abandoned && !outlivesAbandon_)) {
        End(frame_, AwaiterStatus::Abandoned);
    } else {
        frame_.resume();
    }
}

void TaskPromise::End(std::coroutine_handle<> frame, AwaiterStatus outcome) noexcept
{
    // This promise lives in the frame, and the frame goes first: the awaiter may run for long.
    const TaskStateRef state = std::move(state_);
    frame.destroy();
    state.Get()->Finish(outcome);
}

}
