#pragma once

#include "core/time/DateTime.h"

#include <functional>

// The one place where the framework reads the time: the system's clock, or one that the host
// supplies. Any thread may read it.
namespace Orvo::WallClock {

// Where the local time comes from while there is a source: the source itself, in the zone of UTC, or
// still the system's clock and zone.
enum class LocalTime { Source, System };

// The source gives milliseconds since 1970 UTC; an empty one restores the system's clock. Set it
// while no other thread reads the time.
void SetSource(std::function<int64_t()> utcMilliseconds, LocalTime localTime = LocalTime::Source);

[[nodiscard]] DateTime UtcNow();
[[nodiscard]] DateTime LocalNow();

}
