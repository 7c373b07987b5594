#pragma once

#include "core/async/OrvoTask.h"
#include "core/thread/ThreadSynchronizationContext.h"

namespace Orvo {

// Lets any thread complete a task. The task itself never leaves the thread that made it: only a
// number does, and the completion is posted back through that thread's synchronization context.
class RemoteCompletion {
public:
    // Throws InvalidOperationException on a thread that has no context.
    explicit RemoteCompletion(OrvoTask<> task);

    // With a fault, the task fails. Nothing happens if the context has gone.
    void Complete(std::exception_ptr fault = nullptr) const;

private:
    std::weak_ptr<ThreadSynchronizationContext> context_;
    uint64_t number_;
};

}
