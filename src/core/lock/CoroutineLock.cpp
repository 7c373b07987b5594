#include "core/lock/CoroutineLock.h"

#include "core/lock/CoroutineLockComponent.h"

namespace Orvo {

Ref<CoroutineLock> CoroutineLock::Create(int32_t type, int64_t key, int32_t count)
{
    return std::allocate_shared<CoroutineLock>(BlockAllocator<CoroutineLock>{}, type, key, count);
}

CoroutineLock::CoroutineLock(int32_t type, int64_t key, int32_t level)
    : type(type), key(key), level(level), component_(CoroutineLockComponent::Instance.Shared())
{
}

CoroutineLock::~CoroutineLock()
{
    Dispose();
}

void CoroutineLock::Dispose()
{
    if (const auto component = std::exchange(component_, {}).lock()) {
        component->RunNextCoroutine(type, key, level + 1);
    }
}

}
