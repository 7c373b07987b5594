#pragma once

#include "core/async/TaskState.h"

#include <concepts>
#include <coroutine>
#include <memory>

namespace Orvo {

class Entity;

namespace Detail {

// The part of a coroutine's promise that does not depend on its result. The frame owns itself: it
// is freed when the body ends, or when it ends quietly at a wait.
class TaskPromise : public BlockPooled, private Continuation {
public:
    // With nobody to tell, the frame is simply left to run off its end.
    struct FinalAwaiter : std::suspend_always {
        bool isFinished;

        bool await_ready() const noexcept { return isFinished; }

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) const noexcept
        {
            frame.promise().End(frame, frame.promise().outcome_);
        }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {{}, state_.Get()->FinishIfUnobserved(outcome_)}; }

    void unhandled_exception()
    {
        state_->SetFault(std::current_exception());
        outcome_ = AwaiterStatus::Faulted;
    }

    // Suspends `frame` until `awaited` finishes, or frees it at once if it could never go on.
    void Suspend(std::coroutine_handle<> frame, TaskState& awaited, bool outlivesAbandon);

protected:
    explicit TaskPromise(TaskState* state) : state_(state) {}

    template <class First, class... Rest>
    TaskPromise(TaskState* state, First& first, Rest&...) : state_(state)
    {
        if constexpr (std::is_convertible_v<First*, const Entity*>) {
            Pin(first);
        }
    }

    ~TaskPromise() = default;

    [[nodiscard]] const TaskStateRef& State() const { return state_; }

private:
    void Pin(const Entity& entity);
    void Continue(AwaiterStatus outcome) noexcept final;
    void End(std::coroutine_handle<> frame, AwaiterStatus outcome) noexcept;

    TaskStateRef state_;
    std::coroutine_handle<> frame_;
    std::shared_ptr<const Entity> owner_;
    int64_t ownerInstanceId_ = 0;
    uint32_t generation_ = TaskState::Generation();
    AwaiterStatus outcome_ = AwaiterStatus::Succeeded;
    bool outlivesAbandon_ = false;
};

// A promise may have return_value or return_void, but not both.
template <class T>
class ResultPromise : public TaskPromise {
public:
    template <std::convertible_to<T> Value = T>
    void return_value(Value&& value)
    {
        static_cast<TaskResult<T>&>(*State()).value.emplace(std::forward<Value>(value));
    }

protected:
    using TaskPromise::TaskPromise;
};

template <>
class ResultPromise<void> : public TaskPromise {
public:
    void return_void() const {}

protected:
    using TaskPromise::TaskPromise;
};

}

}
