#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <cstdint>

namespace Orvo {

class CoroutineLockComponent;

namespace CoroutineLockType {
constexpr int32_t None = 0;
constexpr int32_t Location = 1;
constexpr int32_t ActorLocationSender = 2;
constexpr int32_t Mailbox = 3;
constexpr int32_t UnitId = 4;
constexpr int32_t DB = 5;
constexpr int32_t Resources = 6;
constexpr int32_t ResourcesLoader = 7;
constexpr int32_t Max = 100;
}

// The right to work on one key, held through Ref. It is released by Dispose, or else with its last
// Ref, so a holder that fails or ends quietly does not block the key for good.
class CoroutineLock {
public:
    const int32_t type;
    const int64_t key;

    // 1 for the first holder of a chain, and one more for each hand-over.
    const int32_t level;

    [[nodiscard]] static Ref<CoroutineLock> Create(int32_t type, int64_t key, int32_t count);

    CoroutineLock(int32_t type, int64_t key, int32_t level);
    CoroutineLock(const CoroutineLock&) = delete;
    CoroutineLock& operator=(const CoroutineLock&) = delete;
    ~CoroutineLock();

    // Queues the hand-over; the next holder runs in the component's update. Only the first call counts.
    void Dispose();

private:
    std::weak_ptr<CoroutineLockComponent> component_;
};

}
