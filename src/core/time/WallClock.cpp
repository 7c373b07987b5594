#include "core/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace Orvo {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

std::function<int64_t()>& Source()
{
    static std::function<int64_t()> source;
    return source;
}

WallClock::LocalTime localTimeOrigin = WallClock::LocalTime::System;

DateTime SystemUtcNow()
{
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc};
}

std::chrono::seconds LocalOffset(DateTime utc)
{
    const std::time_t seconds = utc.MillisecondsSince(DateTime::UnixEpoch()) / 1000;
    std::tm local{};
    return std::chrono::seconds{localtime_r(&seconds, &local) ? local.tm_gmtoff : 0};
}

}

void WallClock::SetSource(std::function<int64_t()> utcMilliseconds, LocalTime localTime)
{
    Source() = std::move(utcMilliseconds);
    localTimeOrigin = Source() ? localTime : LocalTime::System;
}

DateTime WallClock::UtcNow()
{
    return Source() ? DateTime::UnixEpoch().AddMilliseconds(Source()()) : SystemUtcNow();
}

DateTime WallClock::LocalNow()
{
    if (localTimeOrigin == LocalTime::Source) {
        return {UtcNow().Ticks, DateTimeKind::Local};
    }
    const DateTime utc = SystemUtcNow();
    return {utc.Ticks + Ticks{LocalOffset(utc)}.count(), DateTimeKind::Local};
}

}
