#pragma once

#include "core/pool/BlockPool.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

namespace Orvo {

enum class AwaiterStatus : uint8_t {
    Pending = 0,
    Succeeded = 1,
    Faulted = 2,
    // Ended quietly: there will be no result, and whoever awaits it ends too.
    Abandoned = 3,
    // A pooled task whose result has been taken.
    Consumed = 4,
};

namespace Detail {

// What waits for a task: a suspended coroutine, or a callback.
class Continuation {
public:
    virtual void Continue(AwaiterStatus outcome) noexcept = 0;

protected:
    ~Continuation() = default;
};

// What the handles of one task share. The count is not atomic: a task belongs to one thread.
class TaskState : public BlockPooled {
public:
    // A coroutine's task is pooled as well, and is completed by the coroutine alone.
    enum class Origin : uint8_t { Plain, Pooled, Coroutine };

    explicit TaskState(Origin origin) : origin_(origin) {}
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    virtual ~TaskState();

    void Retain() { ++references_; }

    void Release()
    {
        if (--references_ == 0) {
            delete this;
        }
    }

    [[nodiscard]] AwaiterStatus Status() const { return status_; }

    // False for an abandoned task, whose completion is ignored. Throws for one completed before.
    [[nodiscard]] bool AcceptsCompletion() const;

    // Leaves Pending and runs the continuation, which may drop the last handle.
    void Finish(AwaiterStatus outcome) noexcept;

    // Finish for a task that is neither awaited nor detached; false, and nothing done, for any other.
    bool FinishIfUnobserved(AwaiterStatus outcome) noexcept
    {
        if (continuation_ || isDetached_) {
            return false;
        }
        status_ = outcome;
        return true;
    }

    void SetFault(std::exception_ptr fault) { fault_ = std::move(fault); }
    void Abandon();

    // Takes the one place for an awaiter, or throws. The task must be pending.
    void Await(Continuation& continuation);

    // Consumes the task without an awaiter; its fault goes to the exception handler.
    void Detach();

    // Takes the outcome: returns for a success, and throws for anything else.
    void Consume(bool hasValue)
    {
        if (status_ != AwaiterStatus::Succeeded) [[unlikely]] {
            ThrowOutcome(hasValue);
        }
        MarkConsumed();
    }

    // Frees the suspended coroutines of this thread. Those that are running end at their next wait.
    static void EndAllCoroutines();

    // Counts the calls of EndAllCoroutines on this thread.
    [[nodiscard]] static uint32_t Generation() { return generation_; }

private:
    void MarkConsumed()
    {
        if (origin_ != Origin::Plain) {
            status_ = AwaiterStatus::Consumed;
        }
    }

    [[noreturn]] void ThrowOutcome(bool hasValue);
    void RequireNoAwaiter() const;
    void ConsumeDetached() noexcept;
    void Link();
    void Unlink();

    static constinit inline thread_local uint32_t generation_ = 0;

    // The awaited tasks that no coroutine will complete. Every chain of suspended coroutines hangs
    // from one of these, so abandoning them all unwinds each chain from its innermost frame.
    static constinit inline thread_local TaskState* firstAwaited_ = nullptr;
    TaskState* nextAwaited_ = nullptr;
    TaskState** linkToThis_ = nullptr;

    Continuation* continuation_ = nullptr;
    std::exception_ptr fault_;
    uint32_t references_ = 0;
    AwaiterStatus status_ = AwaiterStatus::Pending;
    Origin origin_;
    bool isDetached_ = false;
};

template <class T>
struct TaskResult final : TaskState {
    using TaskState::TaskState;

    std::optional<T> value;
};

template <>
struct TaskResult<void> final : TaskState {
    using TaskState::TaskState;
};

// One counted reference to a TaskState.
class TaskStateRef {
public:
    TaskStateRef() = default;

    explicit TaskStateRef(TaskState* state) : state_(state)
    {
        if (state_) {
            state_->Retain();
        }
    }

    TaskStateRef(const TaskStateRef& other) : TaskStateRef(other.state_) {}
    TaskStateRef(TaskStateRef&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}

    TaskStateRef& operator=(TaskStateRef other) noexcept
    {
        std::swap(state_, other.state_);
        return *this;
    }

    ~TaskStateRef()
    {
        if (state_) {
            state_->Release();
        }
    }

    TaskState& operator*() const { return *operator->(); }

    TaskState* operator->() const
    {
        if (!state_) [[unlikely]] {
            ThrowEmpty();
        }
        return state_;
    }

    [[nodiscard]] TaskState* Get() const { return state_; }
    bool operator==(const TaskStateRef&) const = default;

private:
    [[noreturn]] static void ThrowEmpty();

    TaskState* state_ = nullptr;
};

}

}
