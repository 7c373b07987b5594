/*
 * Moves a task from pending to its outcome and tells whoever waits for it. Await or Detach takes
 * the single place for an awaiter, Finish sets the status and then runs the continuation or
 * consumes a detached task, and ThrowOutcome turns all but success into an exception. Awaited
 * tasks that no coroutine completes are linked in a list per thread, which EndAllCoroutines
 * empties.
 */
#include "core/async/TaskState.h"

#include "core/Exception.h"
#include "core/async/OrvoTask.h"

namespace Orvo::Detail {

TaskState::~TaskState()
{
    // Only a callback can be left here: a coroutine holds the task that it awaits.
    if (continuation_) {
        Unlink();
        continuation_->Continue(AwaiterStatus::Abandoned);
    }
}

bool TaskState::AcceptsCompletion() const
{
    if (status_ == AwaiterStatus::Abandoned) {
        return false;
    }
    if (status_ != AwaiterStatus::Pending) {
        throw InvalidOperationException("TaskT_TransitionToFinal_AlreadyCompleted");
    }
    if (origin_ == Origin::Coroutine) {
        throw InvalidOperationException("a coroutine's task is completed by the coroutine");
    }
    return true;
}

void TaskState::Finish(AwaiterStatus outcome) noexcept
{
    status_ = outcome;
    if (continuation_) {
        Unlink();
        // The place is cleared before the call, since Continue may drop the last handle and the
        // destructor would then continue the same waiter twice.
        std::exchange(continuation_, nullptr)->Continue(outcome);
    } else if (isDetached_) {
        ConsumeDetached();
    }
}

void TaskState::Abandon()
{
    // For a pending coroutine's task AcceptsCompletion throws; a task that has ended is left as it
    // is.
    if (status_ == AwaiterStatus::Pending && AcceptsCompletion()) {
        Finish(AwaiterStatus::Abandoned);
    }
}

void TaskState::Await(Continuation& continuation)
{
    RequireNoAwaiter();
    continuation_ = &continuation;
    if (origin_ != Origin::Coroutine) {
        Link();
    }
}

void TaskState::Detach()
{
    if (status_ == AwaiterStatus::Pending) {
        RequireNoAwaiter();
        isDetached_ = true;
    } else {
        ConsumeDetached();
    }
}

void TaskState::EndAllCoroutines()
{
    // Raised first, so that an older coroutine woken by the loop is ended and not resumed, even if
    // it outlives an abandoned task.
    ++generation_;
    while (firstAwaited_) {
        firstAwaited_->Finish(AwaiterStatus::Abandoned);
    }
}

void TaskState::ThrowOutcome(bool hasValue)
{
    if (status_ == AwaiterStatus::Faulted) {
        MarkConsumed();
        std::rethrow_exception(fault_);
    }
    if (status_ == AwaiterStatus::Abandoned) {
        throw InvalidOperationException("the task was abandoned and has no result");
    }
    throw NotSupportedException(
        std::string{hasValue ? "Orvoask" : "OrvoTask"} +
        " does not allow call GetResult directly when task not completed. Please use 'await'.");
}

void TaskState::RequireNoAwaiter() const
{
    if (continuation_ || isDetached_) {
        throw InvalidOperationException("a task can have only one awaiter");
    }
}

void TaskState::ConsumeDetached() noexcept
{
    if (status_ == AwaiterStatus::Succeeded) {
        MarkConsumed();
    } else if (status_ == AwaiterStatus::Faulted) {
        MarkConsumed();
        OrvoTask<>::ExceptionHandler.Invoke(fault_);
    }
}

void TaskState::Link()
{
    nextAwaited_ = std::exchange(firstAwaited_, this);
    // Points at whichever pointer leads to this task, so that Unlink needs no walk.
    linkToThis_ = &firstAwaited_;
    if (nextAwaited_) {
        nextAwaited_->linkToThis_ = &nextAwaited_;
    }
}

void TaskState::Unlink()
{
    if (!linkToThis_) {
        return;
    }
    *linkToThis_ = nextAwaited_;
    if (nextAwaited_) {
        nextAwaited_->linkToThis_ = linkToThis_;
    }
    linkToThis_ = nullptr;
}

void TaskStateRef::ThrowEmpty()
{
    throw NullReferenceException("null reference to a task");
}

}
