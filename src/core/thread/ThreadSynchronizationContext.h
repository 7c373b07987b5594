#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <atomic>
#include <functional>

namespace Orvo {

// Carries work to the thread that owns some data: any thread posts, and the owner runs the callbacks
// from its own loop, in the order of posting. Neither side takes a lock.
class ThreadSynchronizationContext {
public:
    using SendOrPostCallback = std::function<void(Ref<Object>)>;

    ThreadSynchronizationContext() = default;
    ThreadSynchronizationContext(const ThreadSynchronizationContext&) = delete;
    ThreadSynchronizationContext& operator=(const ThreadSynchronizationContext&) = delete;
    ~ThreadSynchronizationContext() { Clear(); }

    // Where work begun on this thread should continue; null when none is installed or it has gone.
    [[nodiscard]] static Ref<ThreadSynchronizationContext> Current();
    static void SetCurrent(const Ref<ThreadSynchronizationContext>& context);

    void Post(std::function<void()> action);
    void Post(SendOrPostCallback callback, Ref<Object> state);

    // Runs callbacks until none is left, logging those that throw. For the owning thread only.
    void Update();

    // Drops the queued callbacks without running them. For the owning thread only.
    void Clear();

private:
    struct Node;

    [[nodiscard]] std::unique_ptr<Node> TakeOldest();

    // Not Boost.Lockfree's queue, in which ThreadSanitizer reports races.
    // Posters push on to `posted_`, newest first. The owner takes that chain whole and reverses it
    // into `ready_`, so no node is ever seen by two threads at once.
    std::atomic<Node*> posted_ = nullptr;
    Node* ready_ = nullptr;
};

}
