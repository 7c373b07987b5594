#pragma once

#include "core/async/ExceptionHandlerList.h"
#include "core/async/TaskPromise.h"

#include <functional>
#include <type_traits>

namespace Orvo {

// An awaitable that is always complete. It converts to OrvoTask<>.
struct OrvoTaskCompleted : std::suspend_never {
    [[nodiscard]] bool IsCompleted() const { return true; }
    void GetResult() const {}
};

namespace Detail {

// What tasks of every result type share.
class TaskBase {
public:
    // Receives the faults of tasks started with Coroutine, and of cancellation callbacks.
    static inline ExceptionHandlerList ExceptionHandler;

    [[nodiscard]] static OrvoTaskCompleted CompletedTask() { return {}; }

    [[nodiscard]] AwaiterStatus Status() const { return state_->Status(); }
    [[nodiscard]] bool IsCompleted() const
    {
        return Status() != AwaiterStatus::Pending && Status() != AwaiterStatus::Consumed;
    }

    // Like SetResult, this runs the awaiter inside the call.
    void SetException(std::exception_ptr exception) const;

    template <std::derived_from<std::exception> E>
    void SetException(E exception) const
    {
        SetException(std::make_exception_ptr(std::move(exception)));
    }

    // Gives up a task made by Create: the coroutines that await it end quietly, and a later
    // completion is ignored. Does nothing once the task is complete.
    void Abandon() const { state_->Abandon(); }

    // Lets the task run on with nobody awaiting it.
    void Coroutine() const { state_->Detach(); }

    // Awaits the task from outside a coroutine. The callback is dropped if the task ends quietly.
    void OnCompleted(std::function<void()> continuation) const;

    // Awaits the end of the task, even a quiet one, without taking its result.
    [[nodiscard]] auto Ended() const { return Awaiter<true>{state_}; }

    // False for an empty handle, any other use of which throws.
    explicit operator bool() const { return state_.Get() != nullptr; }
    bool operator==(const TaskBase&) const = default;

protected:
    template <bool OutlivesAbandon>
    struct Awaiter {
        TaskStateRef state;

        [[nodiscard]] bool await_ready() const
        {
            const AwaiterStatus status = state->Status();
            return status != AwaiterStatus::Pending &&
                   (OutlivesAbandon || status != AwaiterStatus::Abandoned);
        }

        template <std::derived_from<TaskPromise> Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) const
        {
            frame.promise().Suspend(frame, *state, OutlivesAbandon);
        }

        void await_resume() const {}
    };

    TaskBase() = default;
    explicit TaskBase(TaskStateRef state) : state_(std::move(state)) {}

    TaskStateRef state_;
};

}

// A copyable handle to a result that may come later: that of a coroutine, which starts at once, or
// one that ordinary code delivers through Create and SetResult. A task has one awaiter, which runs
// inside the call that completes it, and belongs to one thread.
//
// A coroutine whose first argument is a reference to an entity keeps that entity's memory alive. If
// the entity is disposed by the time a wait ends, the coroutine ends quietly there, and so do those
// that await it. Every other argument must be taken by value.
template <class T = void>
class [[nodiscard]] OrvoTask : public Detail::TaskBase {
    using Origin = Detail::TaskState::Origin;
    using Result = Detail::TaskResult<T>;

public:
    struct promise_type final : Detail::ResultPromise<T> {
        template <class... Args>
        explicit promise_type(Args&... args)
            : Detail::ResultPromise<T>(new Result(Origin::Coroutine), args...)
        {
        }

        OrvoTask get_return_object() const { return OrvoTask{this->State()}; }
    };

    OrvoTask() = default;
    OrvoTask(std::nullptr_t) {}

    OrvoTask(OrvoTaskCompleted)
        requires std::is_void_v<T>
        : OrvoTask(Create())
    {
        SetResult();
    }

    // A pooled task, as every coroutine's is, gives its result once; any other gives it again.
    static OrvoTask Create(bool fromPool = false)
    {
        return OrvoTask{Detail::TaskStateRef{new Result(fromPool ? Origin::Pooled : Origin::Plain)}};
    }

    void SetResult() const
        requires std::is_void_v<T>
    {
        if (state_->AcceptsCompletion()) {
            state_->Finish(AwaiterStatus::Succeeded);
        }
    }

    template <std::convertible_to<T> Value = T>
    void SetResult(Value&& result) const
    {
        if (state_->AcceptsCompletion()) {
            static_cast<Result&>(*state_).value.emplace(std::forward<Value>(result));
            state_->Finish(AwaiterStatus::Succeeded);
        }
    }

    // The result of a completed task; a fault is thrown again.
    T GetResult() const { return Take(*state_); }

    auto operator co_await() const
    {
        struct ResultAwaiter : Awaiter<false> {
            T await_resume() const { return Take(*this->state); }
        };
        return ResultAwaiter{{state_}};
    }

private:
    explicit OrvoTask(Detail::TaskStateRef state) : TaskBase(std::move(state)) {}

    static T Take(Detail::TaskState& state)
    {
        state.Consume(!std::is_void_v<T>);
        if constexpr (!std::is_void_v<T>) {
            std::optional<T>& value = static_cast<Result&>(state).value;
            if constexpr (std::is_copy_constructible_v<T>) {
                if (state.Status() != AwaiterStatus::Consumed) {
                    return *value;
                }
            }
            return std::move(*value);
        }
    }
};

// The result type of a coroutine that nobody awaits. Its fault goes to OrvoTask<>::ExceptionHandler.
struct OrvoVoid {
    struct promise_type final : Detail::ResultPromise<void> {
        template <class... Args>
        explicit promise_type(Args&... args)
            : ResultPromise(new Detail::TaskResult<void>(Detail::TaskState::Origin::Coroutine), args...)
        {
            State()->Detach();
        }

        OrvoVoid get_return_object() const { return {}; }
    };

    [[nodiscard]] bool IsCompleted() const { return true; }
    void Coroutine() const {}
};

}
