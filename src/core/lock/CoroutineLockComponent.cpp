#include "core/lock/CoroutineLockComponent.h"

#include "core/log/Log.h"
#include "core/time/TimerComponent.h"

#include <fmt/core.h>

namespace Orvo {

namespace {
constexpr int32_t SuspiciousLevel = 100;
}

OrvoTask<Ref<CoroutineLock>> CoroutineLockComponent::Wait(int32_t coroutineLockType, int64_t key,
                                                          int32_t time)
{
    const auto [entry, wasFree] = QueuesOf(coroutineLockType).try_emplace(key);
    if (wasFree) {
        co_return CoroutineLock::Create(coroutineLockType, key, 1);
    }

    const Ref<WaitCoroutineLock> waiter = WaitCoroutineLock::Create();
    entry->second.Enqueue(waiter);
    if (time > 0) {
        TimerComponent& timers = *TimerComponent::Instance;
        timers.NewOnceTimer(timers.GetNow() + time, TimerCoreInvokeType::CoroutineTimeout, waiter);
    }
    co_return co_await waiter->Wait();
}

void CoroutineLockComponent::RunNextCoroutine(int32_t coroutineLockType, int64_t key, int32_t level)
{
    if (level == SuspiciousLevel) {
        Log::Warning(fmt::format("too much coroutine level: {0} {1}", coroutineLockType, key));
    }
    nextFrameRun_.Enqueue({coroutineLockType, key, level});
}

void CoroutineLockComponent::Notify(int32_t coroutineLockType, int64_t key, int32_t level)
{
    CoroutineLockQueueType& queues = QueuesOf(coroutineLockType);
    const auto entry = queues.find(key);
    if (entry == queues.end()) {
        return;
    }
    while (!entry->second.IsEmpty()) {
        if (const Ref<WaitCoroutineLock> waiter = entry->second.Dequeue(); !waiter->IsDisposed()) {
            waiter->SetResult(CoroutineLock::Create(coroutineLockType, key, level));
            return;
        }
    }
    queues.erase(entry);
}

void CoroutineLockComponent::Update()
{
    while (!nextFrameRun_.IsEmpty()) {
        const HandOver next = nextFrameRun_.Dequeue();
        Notify(next.type, next.key, next.level);
    }
}

void CoroutineLockComponent::Dispose()
{
    for (CoroutineLockQueueType& queues : list_) {
        queues.clear();
    }
    nextFrameRun_.Clear();
}

CoroutineLockComponent::CoroutineLockQueueType& CoroutineLockComponent::QueuesOf(int32_t coroutineLockType)
{
    if (coroutineLockType < 0 || coroutineLockType >= CoroutineLockType::Max) {
        throw IndexOutOfRangeException(fmt::format("no such coroutine lock type: {}", coroutineLockType));
    }
    return list_[coroutineLockType];
}

}
