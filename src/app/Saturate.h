#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>

namespace Orvo {

// Cash, dice and stakes are 32-bit and stop at the ends of their range.

template <typename Number>
[[nodiscard]] constexpr int Saturate(Number value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(static_cast<double>(value), Limits::min(), Limits::max()));
}

[[nodiscard]] constexpr int SaturatingAdd(int64_t a, int64_t b)
{
    return Saturate(a + b);
}

[[nodiscard]] inline int64_t SumOf(std::span<const int> chips)
{
    return std::accumulate(chips.begin(), chips.end(), int64_t{0});
}

}
