#pragma once

#include <cstdint>
#include <string>

namespace Orvo {

enum class DateTimeKind { Utc, Local };

// A reading of a calendar clock: 100-nanosecond ticks since 0001-01-01 00:00.
struct DateTime {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Utc;

    [[nodiscard]] static DateTime UnixEpoch() { return {UnixEpochTicks, DateTimeKind::Utc}; }

    // Midnight UTC at the start of the day.
    [[nodiscard]] static DateTime FromDate(int year, unsigned month, unsigned day);

    // Throws ArgumentException for a result outside the years 1 to 9999.
    [[nodiscard]] DateTime AddMilliseconds(int64_t milliseconds) const;

    // Truncated toward zero; the kinds are ignored.
    [[nodiscard]] int64_t MillisecondsSince(DateTime earlier) const
    {
        return (Ticks - earlier.Ticks) / TicksPerMillisecond;
    }

    [[nodiscard]] int Year() const;

    // "yyyy-MM-dd".
    [[nodiscard]] std::string DateText() const;

    bool operator==(const DateTime&) const = default;
};

}
