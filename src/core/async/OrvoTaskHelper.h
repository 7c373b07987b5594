#pragma once

#include "core/async/OrvoCancellationToken.h"
#include "core/async/OrvoTask.h"

#include <vector>

// Waits on several tasks at once. Each task is consumed; one that faults counts as completed, and
// its exception goes to OrvoTask<>::ExceptionHandler. The list need not outlive the call.
namespace Orvo::OrvoTaskHelper {

// A null token is never cancelled.
[[nodiscard]] bool IsCancel(const Ref<OrvoCancellationToken>& self);

// Ends when the last task has; quietly, if any of them ended quietly.
OrvoTask<> WaitAll(const std::vector<OrvoTask<>>& tasks);

// Completes with the first task that completes; ends quietly if all of them do.
OrvoTask<> WaitAny(const std::vector<OrvoTask<>>& tasks);

}
