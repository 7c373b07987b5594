/*
 * Files two object systems for ObjectWait under the system attribute, and the timer handler of
 * coroutine locks under the invoke type CoroutineTimeout.
 */
#include "core/CoreTypes.h"

#include "core/entity/ObjectWait.h"
#include "core/lock/WaitCoroutineLock.h"
#include "core/reflection/Assembly.h"
#include "core/time/TimerComponent.h"

namespace Orvo {

void RegisterCoreTypes(Assembly& assembly)
{
    assembly.Add<ObjectWaitSystem::ObjectWaitAwakeSystem>(ObjectSystemAttribute{});
    assembly.Add<ObjectWaitSystem::ObjectWaitDestroySystem>(ObjectSystemAttribute{});
    assembly.Add<WaitCoroutineLockTimer>(InvokeAttribute{TimerCoreInvokeType::CoroutineTimeout});
}

}
