#pragma once

#include "core/time/DateTime.h"

#include <functional>

// The one place where the framework reads the time: the system's clock, or one that the host
// supplies. Any thread may read it.
namespace Orvo::WallClock {

// The source gives milliseconds since 1970 UTC, and its local time is UTC; an empty one restores
// the system's clock. Set it while no other thread reads the time.
void SetSource(std::function<int64_t()> utcMilliseconds);

[[nodiscard]] DateTime UtcNow();
[[nodiscard]] DateTime LocalNow();

}
