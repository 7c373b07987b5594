#include "core/thread/ThreadSynchronizationContext.h"

#include "core/log/Log.h"

namespace Orvo {

namespace {
thread_local std::weak_ptr<ThreadSynchronizationContext> current;
}

struct ThreadSynchronizationContext::Node {
    std::function<void()> action;
    Node* next;
};

Ref<ThreadSynchronizationContext> ThreadSynchronizationContext::Current()
{
    return current.lock();
}

void ThreadSynchronizationContext::SetCurrent(const Ref<ThreadSynchronizationContext>& context)
{
    current = context.Shared();
}

void ThreadSynchronizationContext::Post(std::function<void()> action)
{
    auto* node = new Node{std::move(action), posted_.load(std::memory_order_relaxed)};
    while (!posted_.compare_exchange_weak(node->next, node, std::memory_order_release,
                                          std::memory_order_relaxed)) {
    }
}

void ThreadSynchronizationContext::Post(SendOrPostCallback callback, Ref<Object> state)
{
    Post([callback = std::move(callback), state = std::move(state)] { callback(state); });
}

void ThreadSynchronizationContext::Update()
{
    while (const std::unique_ptr<Node> node = TakeOldest()) {
        Log::Guard(node->action);
    }
}

void ThreadSynchronizationContext::Clear()
{
    while (TakeOldest()) {
    }
}

std::unique_ptr<ThreadSynchronizationContext::Node> ThreadSynchronizationContext::TakeOldest()
{
    if (!ready_) {
        Node* newest = posted_.exchange(nullptr, std::memory_order_acquire);
        while (newest) {
            Node* node = std::exchange(newest, newest->next);
            node->next = std::exchange(ready_, node);
        }
    }
    return std::unique_ptr<Node>{ready_ ? std::exchange(ready_, ready_->next) : nullptr};
}

}
