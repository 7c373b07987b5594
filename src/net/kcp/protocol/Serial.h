#pragma once

#include <cstdint>

// Times and sequence numbers are 32-bit counters that wrap around, so they are never compared
// directly: what counts is the shorter way round from one to the other.
namespace Orvo::Serial {

// Negative when `to` comes before `from`.
[[nodiscard]] constexpr int32_t Distance(uint32_t from, uint32_t to)
{
    return static_cast<int32_t>(to - from);
}

[[nodiscard]] constexpr bool IsBefore(uint32_t a, uint32_t b)
{
    return Distance(b, a) < 0;
}

}
