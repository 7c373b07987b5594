#include "core/random/RandomGenerator.h"

#include "core/Exception.h"

#include <fmt/core.h>

#include <limits>
#include <random>

namespace Orvo {

namespace {

constexpr int32_t FloatSteps = 1'000'000;

std::mt19937& GetRandom()
{
    thread_local std::mt19937 random{std::random_device{}()};
    return random;
}

}

void RandomGenerator::Seed(uint32_t seed)
{
    GetRandom().seed(seed);
}

int32_t RandomGenerator::RandomNumber(int32_t lower, int32_t upper)
{
    if (lower > upper) {
        throw ArgumentException(fmt::format("the lower bound {} is above the upper bound {}", lower, upper));
    }
    return lower == upper ? lower : std::uniform_int_distribution{lower, upper - 1}(GetRandom());
}

int32_t RandomGenerator::RandInt32()
{
    return RandomNumber(0, std::numeric_limits<int32_t>::max());
}

uint32_t RandomGenerator::RandUInt32()
{
    return static_cast<uint32_t>(RandInt32());
}

int64_t RandomGenerator::RandInt64()
{
    return static_cast<int64_t>(RandUInt64());
}

uint64_t RandomGenerator::RandUInt64()
{
    const uint64_t high = RandUInt32();
    return (high << 32) | RandUInt32();
}

bool RandomGenerator::RandomBool()
{
    return RandomNumber(0, 2) == 0;
}

float RandomGenerator::RandFloat01()
{
    return static_cast<float>(RandomNumber(0, FloatSteps)) / FloatSteps;
}

size_t RandomGenerator::RandomIndex(size_t count)
{
    if (count == 0) {
        throw IndexOutOfRangeException("cannot pick from an empty list");
    }
    return RandomNumber(0, static_cast<int32_t>(count));
}

}
