#pragma once

#include "core/async/OrvoTask.h"
#include "core/lock/CoroutineLock.h"
#include "core/time/ATimer.h"

namespace Orvo {

// One waiter for a lock, shared by the key's queue and by the timer of its time-out.
class WaitCoroutineLock : public Object {
public:
    [[nodiscard]] static Ref<WaitCoroutineLock> Create() { return MakeRef<WaitCoroutineLock>(); }

    OrvoTask<Ref<CoroutineLock>> Wait() const { return tcs_; }

    // Either ends the wait, and throws when it has ended already.
    void SetResult(Ref<CoroutineLock> coroutineLock);
    void SetException(std::exception_ptr exception);

    [[nodiscard]] bool IsDisposed() const { return !tcs_; }

private:
    OrvoTask<Ref<CoroutineLock>> tcs_ = OrvoTask<Ref<CoroutineLock>>::Create(true);
};

// Fails a waiter whose time is up.
class WaitCoroutineLockTimer : public ATimer<WaitCoroutineLock> {
public:
    void Run(Ref<WaitCoroutineLock> waitCoroutineLock) override;
};

}
