#pragma once

#include "core/async/OrvoCancellationToken.h"
#include "core/async/OrvoTask.h"

#include <cstdint>
#include <memory>
#include <span>

// Waits on several tasks at once. Each task is consumed; one that faults counts as completed, and
// its exception goes to OrvoTask<>::ExceptionHandler. The tasks need not outlive the call.
namespace Orvo::OrvoTaskHelper {

// A null token is never cancelled.
[[nodiscard]] bool IsCancel(const Ref<OrvoCancellationToken>& self);

// Ends when the last task has; quietly, if any of them ended quietly.
OrvoTask<> WaitAll(std::span<const OrvoTask<>> tasks);

// Completes with the first task that completes; ends quietly if all of them do.
OrvoTask<> WaitAny(std::span<const OrvoTask<>> tasks);

// Holds one waiter back until `count` of the tasks run through it have completed. Copies share the
// count, which lives on for as long as a copy or a task run through it does. The tasks are run
// before the wait: once every one of them has ended and too few completed, the waiter ends quietly.
class CoroutineBlocker {
public:
    explicit CoroutineBlocker(int32_t count);

    // Awaits `task`, so that its fault passes on; a fault counts as a completion, a quiet end not.
    OrvoTask<> RunSubCoroutineAsync(OrvoTask<> task) const;

    // Completes at once if enough tasks have completed already. For one waiter.
    [[nodiscard]] OrvoTask<> WaitAsync() const;

private:
    struct State;

    std::shared_ptr<State> state_;
};

}
