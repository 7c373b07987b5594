#include "core/time/DateTime.h"

#include "core/Exception.h"

#include <fmt/core.h>

#include <chrono>

namespace Orvo {

namespace {

constexpr int64_t TicksPerDay = 86'400'000 * DateTime::TicksPerMillisecond;
constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

std::chrono::year_month_day DateOf(int64_t ticks)
{
    return std::chrono::sys_days{
        std::chrono::days{ticks / TicksPerDay - DateTime::UnixEpochTicks / TicksPerDay}};
}

}

DateTime DateTime::FromDate(int year, unsigned month, unsigned day)
{
    const std::chrono::sys_days date =
        std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
    return {UnixEpochTicks + date.time_since_epoch().count() * TicksPerDay, DateTimeKind::Utc};
}

DateTime DateTime::AddMilliseconds(int64_t milliseconds) const
{
    if (milliseconds < -Ticks / TicksPerMillisecond ||
        milliseconds > (MaxTicks - Ticks) / TicksPerMillisecond) {
        throw ArgumentException(
            fmt::format("adding {} ms gives a date that cannot be represented", milliseconds));
    }
    return {Ticks + milliseconds * TicksPerMillisecond, Kind};
}

int DateTime::Year() const
{
    return int{DateOf(Ticks).year()};
}

std::string DateTime::DateText() const
{
    const std::chrono::year_month_day date = DateOf(Ticks);
    return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

}
