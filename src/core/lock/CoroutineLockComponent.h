#pragma once

#include "core/collections/Queue.h"
#include "core/lock/WaitCoroutineLock.h"
#include "core/world/Singleton.h"

#include <array>
#include <unordered_map>

namespace Orvo {

// Lets coroutines that work on the same thing take turns, in the order of their arrival. No thread
// ever blocks. Hand-overs happen in Update, so a long chain of them does not nest. Main thread only.
class CoroutineLockComponent : public Singleton<CoroutineLockComponent>, public ISingletonUpdate {
public:
    static constexpr int32_t DefaultTimeout = 60'000;

    // Completes at once for a free key. Fails after `time` ms of waiting, when that is above 0.
    OrvoTask<Ref<CoroutineLock>> Wait(int32_t coroutineLockType, int64_t key, int32_t time = DefaultTimeout);

    void RunNextCoroutine(int32_t coroutineLockType, int64_t key, int32_t level);
    void Notify(int32_t coroutineLockType, int64_t key, int32_t level);

    void Update() override;
    void Dispose() override;

private:
    // The waiters behind one holder, those that timed out included.
    using CoroutineLockQueue = Queue<Ref<WaitCoroutineLock>>;

    // A key has a queue exactly while it is held or being handed over.
    using CoroutineLockQueueType =
        std::unordered_map<int64_t, CoroutineLockQueue, std::hash<int64_t>, std::equal_to<>,
                           BlockAllocator<std::pair<const int64_t, CoroutineLockQueue>>>;

    struct HandOver {
        int32_t type;
        int64_t key;
        int32_t level;
    };

    CoroutineLockQueueType& QueuesOf(int32_t coroutineLockType);

    std::array<CoroutineLockQueueType, CoroutineLockType::Max> list_;
    Queue<HandOver> nextFrameRun_;
};

}
