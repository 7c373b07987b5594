/*
 * Waits for a number of tasks out of a group by counting them down. WaitFor runs each task through
 * a CoroutineBlocker, whose shared State notes the tasks still running and the completions still
 * needed, and WaitAsync returns a task that ends when the count reaches zero. WaitAll asks for as
 * many completions as there are tasks, WaitAny for one.
 */
#include "core/async/OrvoTaskHelper.h"

namespace Orvo {

using OrvoTaskHelper::CoroutineBlocker;

struct CoroutineBlocker::State {
    int32_t count;
    int32_t running = 0;
    bool hasRun = false;
    OrvoTask<> tcs;

    // Holds the state by shared_ptr, since the wrapped task may outlast the blocker, which is a
    // local in WaitFor.
    static OrvoTask<> RunSubCoroutineAsync(std::shared_ptr<State> self, OrvoTask<> task)
    {
        co_await task.Ended();
        // A faulted task counts as completed; only an abandoned one doesn't.
        self->Count(task.Status() != AwaiterStatus::Abandoned);
        // The second await passes the task's fault or quiet end on to whoever awaits this wrapper.
        co_await task;
    }

    // With three completions needed and one task abandoned, count stops at 1 while running falls
    // to 0, so the waiter is abandoned. hasRun keeps a blocker that has started nothing yet from
    // looking the same.
    [[nodiscard]] bool CanNoLongerComplete() const { return count > 0 && hasRun && running == 0; }

    void Count(bool completed)
    {
        --running;
        if (count <= 0) {
            return;
        }
        if (completed) {
            --count;
        }
        if (!tcs) {
            return;
        }
        if (count <= 0) {
            // tcs is cleared first because SetResult runs the awaiter inside the call.
            std::exchange(tcs, {}).SetResult();
        } else if (CanNoLongerComplete()) {
            std::exchange(tcs, {}).Abandon();
        }
    }
};

CoroutineBlocker::CoroutineBlocker(int32_t count)
    : state_(std::allocate_shared<State>(BlockAllocator<State>{}, count))
{
}

OrvoTask<> CoroutineBlocker::RunSubCoroutineAsync(OrvoTask<> task) const
{
    ++state_->running;
    state_->hasRun = true;
    return State::RunSubCoroutineAsync(state_, std::move(task));
}

OrvoTask<> CoroutineBlocker::WaitAsync() const
{
    if (state_->count <= 0) {
        return OrvoTask<>::CompletedTask();
    }
    const OrvoTask<> waiter = OrvoTask<>::Create(true);
    if (state_->CanNoLongerComplete()) {
        waiter.Abandon();
    } else {
        state_->tcs = waiter;
    }
    return waiter;
}

namespace {

OrvoTask<> WaitFor(int32_t count, std::span<const OrvoTask<>> tasks)
{
    if (tasks.empty()) {
        return OrvoTask<>::CompletedTask();
    }
    const CoroutineBlocker blocker{count};
    for (const OrvoTask<>& task : tasks) {
        blocker.RunSubCoroutineAsync(task).Coroutine();
    }
    // Tasks that were already complete have been counted by now, so this may return a completed
    // task.
    return blocker.WaitAsync();
}

}

bool OrvoTaskHelper::IsCancel(const Ref<OrvoCancellationToken>& self)
{
    return self && self->IsDispose();
}

OrvoTask<> OrvoTaskHelper::WaitAll(std::span<const OrvoTask<>> tasks)
{
    return WaitFor(static_cast<int32_t>(tasks.size()), tasks);
}

OrvoTask<> OrvoTaskHelper::WaitAny(std::span<const OrvoTask<>> tasks)
{
    return WaitFor(1, tasks);
}

}
