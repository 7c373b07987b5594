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

std::chrono::seconds LocalOffset(DateTime utc)
{
    const std::time_t seconds = utc.MillisecondsSince(DateTime::UnixEpoch()) / 1000;
    std::tm local{};
    return std::chrono::seconds{localtime_r(&seconds, &local) ? local.tm_gmtoff : 0};
}

}

void WallClock::SetSource(std::function<int64_t()> utcMilliseconds)
{
    Source() = std::move(utcMilliseconds);
}

DateTime WallClock::UtcNow()
{
    if (Source()) {
        return DateTime::UnixEpoch().AddMilliseconds(Source()());
    }
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc};
}

DateTime WallClock::LocalNow()
{
    const DateTime utc = UtcNow();
    const Ticks offset = Source() ? Ticks{0} : LocalOffset(utc);
    return {utc.Ticks + offset.count(), DateTimeKind::Local};
}

}
