/*
 * Lets ordinary code fail a task or listen for its end. OnCompleted wraps a function in a heap
 * object that the task state calls back once, as it would resume a waiting coroutine.
 */
#include "core/async/OrvoTask.h"

#include "core/Exception.h"

namespace Orvo::Detail {

namespace {

// Owns itself from the time it waits until the task finishes.
class CallbackContinuation final : public Continuation {
public:
    explicit CallbackContinuation(std::function<void()> callback) : callback_(std::move(callback)) {}

    void Continue(AwaiterStatus outcome) noexcept override
    {
        // Takes ownership back first, so the object is freed on each path, the abandoned one
        // included.
        const std::unique_ptr<CallbackContinuation> self{this};
        if (outcome == AwaiterStatus::Abandoned) {
            return;
        }
        try {
            callback_();
        } catch (...) {
            TaskBase::ExceptionHandler.Invoke(std::current_exception());
        }
    }

private:
    std::function<void()> callback_;
};

}

void TaskBase::SetException(std::exception_ptr exception) const
{
    if (!exception) {
        throw NullReferenceException("null reference to an exception");
    }
    if (state_->AcceptsCompletion()) {
        // The fault is stored before Finish, because Finish runs the awaiter, which may read it
        // straight away.
        state_->SetFault(std::move(exception));
        state_->Finish(AwaiterStatus::Faulted);
    }
}

void TaskBase::OnCompleted(std::function<void()> continuation) const
{
    if (!continuation || Status() == AwaiterStatus::Abandoned) {
        return;
    }
    // A finished task runs the callback inside this call, so its exception reaches the caller and
    // not ExceptionHandler.
    if (Status() != AwaiterStatus::Pending) {
        continuation();
        return;
    }
    auto waiting = std::make_unique<CallbackContinuation>(std::move(continuation));
    state_->Await(*waiting);
    // Given up only after Await has returned; if Await throws, the unique_ptr still frees the
    // object.
    std::ignore = waiting.release();
}

}
