#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// The one source of random numbers. Each thread has a generator of its own, seeded at random on
// first use.
namespace Orvo::RandomGenerator {

// Makes the calling thread's draws repeatable.
void Seed(uint32_t seed);

// From `lower` up to but not including `upper`; `lower` when they are equal. Throws when it is greater.
[[nodiscard]] int32_t RandomNumber(int32_t lower, int32_t upper);

// These have 31 random bits in each 32: the top one is never set.
[[nodiscard]] int32_t RandInt32();
[[nodiscard]] uint32_t RandUInt32();
[[nodiscard]] int64_t RandInt64();
[[nodiscard]] uint64_t RandUInt64();

[[nodiscard]] bool RandomBool();

// Millionths, from 0 to 0.999999.
[[nodiscard]] float RandFloat01();

// An index into `count` elements. Throws when there are none.
[[nodiscard]] size_t RandomIndex(size_t count);

// Swaps each element in turn with one at any position. The order of draws is part of the contract.
template <class List>
void BreakRank(List& arr)
{
    const size_t count = std::size(arr);
    if (count < 2) {
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        using std::swap;
        swap(arr[i], arr[RandomIndex(count)]);
    }
}

template <class List>
[[nodiscard]] auto RandomArray(const List& arr)
{
    return arr[RandomIndex(std::size(arr))];
}

}
