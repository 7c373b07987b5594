/*
 * Checks the random functions by seeding the shared generator, drawing, and comparing with either
 * the expected spread or a replay from the same seed.
 */
#include "core/Exception.h"
#include "core/random/RandomGenerator.h"

#include <gmock/gmock.h>

#include <map>

namespace Orvo {
namespace {

using namespace RandomGenerator;

TEST(RandomTest, DrawsEvenlyFromTheLowerBoundUpToButNotTheUpper)
{
    Seed(1);
    std::map<int, double> faces;
    for (int i = 0; i < 60'000; ++i) {
        ++faces[RandomNumber(1, 7)];
    }
    EXPECT_EQ(faces.size(), 6U);
    for (int face = 1; face <= 6; ++face) {
        // 60,000 draws over six faces give 10,000 each, with a standard deviation of about 91, so
        // 400 leaves more than four deviations.
        EXPECT_NEAR(faces[face], 10'000, 400);
    }
    EXPECT_EQ(RandomNumber(5, 5), 5);
    EXPECT_THROW(std::ignore = RandomNumber(2, 1), ArgumentException);
    EXPECT_THROW(std::ignore = RandomArray(std::vector<int>{}), IndexOutOfRangeException);
}

TEST(RandomTest, WideAndFractionalDrawsAreBuiltFromPlainOnes)
{
    Seed(2);
    const uint64_t high = RandInt32();
    const uint64_t low = RandInt32();
    const int millionths = RandomNumber(0, 1'000'000);
    // Seeding again replays the same sequence: the first draw becomes the high half, the second
    // the low half, the third the fraction.
    Seed(2);
    EXPECT_EQ(RandUInt64(), (high << 32) | low);
    EXPECT_FLOAT_EQ(RandFloat01(), millionths / 1e6F);
}

TEST(RandomTest, BreakRankSwapsEachElementWithAnyPosition)
{
    std::vector<int> shuffled{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> expected = shuffled;
    Seed(3);
    for (int& element : expected) {
        std::swap(element, expected[RandomNumber(0, 8)]);
    }

    Seed(3);
    // Shuffling one element must use up no draw, or the next shuffle would fall out of step with
    // the expected one.
    std::vector<int> single{1};
    BreakRank(single);
    BreakRank(shuffled);
    EXPECT_EQ(shuffled, expected);
}

}
}
