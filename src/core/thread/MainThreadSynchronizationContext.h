#pragma once

#include "core/thread/ThreadSynchronizationContext.h"
#include "core/world/Singleton.h"

namespace Orvo {

// The main thread's current context, pumped once a frame. Any thread may post while the World is
// open; callbacks still queued when it closes never run.
class MainThreadSynchronizationContext : public Singleton<MainThreadSynchronizationContext>,
                                         public ISingletonUpdate {
public:
    MainThreadSynchronizationContext() { ThreadSynchronizationContext::SetCurrent(context_); }

    void Update() override { context_->Update(); }
    void Dispose() override { context_->Clear(); }

    void Post(std::function<void()> action) { context_->Post(std::move(action)); }

    void Post(ThreadSynchronizationContext::SendOrPostCallback callback, Ref<Object> state)
    {
        context_->Post(std::move(callback), std::move(state));
    }

private:
    Ref<ThreadSynchronizationContext> context_ = MakeRef<ThreadSynchronizationContext>();
};

}
