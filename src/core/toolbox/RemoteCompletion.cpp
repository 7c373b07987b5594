#include "core/toolbox/RemoteCompletion.h"

#include "core/Exception.h"

#include <unordered_map>

namespace Orvo {

namespace {

struct Waiting {
    OrvoTask<> task;
    std::weak_ptr<ThreadSynchronizationContext> context;
};

thread_local std::unordered_map<uint64_t, Waiting> waiting;
thread_local uint64_t lastNumber = 0;

}

RemoteCompletion::RemoteCompletion(OrvoTask<> task)
    : context_(ThreadSynchronizationContext::Current().Shared()), number_(++lastNumber)
{
    if (context_.expired()) {
        throw InvalidOperationException("this thread has no synchronization context to continue on");
    }
    // What an earlier World left behind will never be completed.
    std::erase_if(waiting, [](const auto& entry) { return entry.second.context.expired(); });
    waiting.emplace(number_, Waiting{std::move(task), context_});
}

void RemoteCompletion::Complete(std::exception_ptr fault) const
{
    const auto context = context_.lock();
    if (!context) {
        return;
    }
    context->Post([number = number_, fault = std::move(fault)] {
        const auto entry = waiting.extract(number);
        if (entry && fault) {
            entry.mapped().task.SetException(fault);
        } else if (entry) {
            entry.mapped().task.SetResult();
        }
    });
}

}
