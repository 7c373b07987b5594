#include "core/lock/WaitCoroutineLock.h"

#include "core/Exception.h"

namespace Orvo {

void WaitCoroutineLock::SetResult(Ref<CoroutineLock> coroutineLock)
{
    if (IsDisposed()) {
        throw NullReferenceException("SetResult tcs is null");
    }
    std::exchange(tcs_, nullptr).SetResult(std::move(coroutineLock));
}

void WaitCoroutineLock::SetException(std::exception_ptr exception)
{
    if (IsDisposed()) {
        throw NullReferenceException("SetException tcs is null");
    }
    std::exchange(tcs_, nullptr).SetException(std::move(exception));
}

void WaitCoroutineLockTimer::Run(Ref<WaitCoroutineLock> waitCoroutineLock)
{
    if (!waitCoroutineLock->IsDisposed()) {
        waitCoroutineLock->SetException(std::make_exception_ptr(Exception("coroutine is timeout!")));
    }
}

}
