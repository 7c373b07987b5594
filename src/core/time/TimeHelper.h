#pragma once

#include "core/time/TimeInfo.h"

// Short ways to the registered TimeInfo. Times are in milliseconds.
namespace Orvo::TimeHelper {

constexpr int64_t OneDay = 86'400'000;
constexpr int64_t Hour = 3'600'000;
constexpr int64_t Minute = 60'000;

[[nodiscard]] inline int64_t ClientNow()
{
    return TimeInfo::Instance->ClientNow();
}

[[nodiscard]] inline int64_t ClientNowSeconds()
{
    return ClientNow() / 1000;
}

// Local time.
[[nodiscard]] inline DateTime DateTimeNow()
{
    return WallClock::LocalNow();
}

[[nodiscard]] inline int64_t ServerNow()
{
    return TimeInfo::Instance->ServerNow();
}

[[nodiscard]] inline int64_t ClientFrameTime()
{
    return TimeInfo::Instance->ClientFrameTime();
}

[[nodiscard]] inline int64_t ServerFrameTime()
{
    return TimeInfo::Instance->ServerFrameTime();
}

}
