/*
 * Checks the clock helpers and the ID generator against a clock that the tests set by hand.
 * Changing `now` moves the current time at once, while Frame also moves the frame time, which the
 * ID tests use to step from second to second. Expected IDs are built from the same bit layouts
 * that the first ID test pins down.
 */
#include "core/Journal.h"
#include "core/time/TimeHelper.h"

#include <chrono>

namespace Orvo {
namespace {

constexpr int64_t Epoch2020 = 1'577'836'800'000;
constexpr int64_t Epoch2025 = 1'735'689'600'000;
// Plain and unit IDs count their seconds from 2020, instance IDs from the start of 2025, the year
// used here.
constexpr uint32_t SecondsSince2020 = (VirtualWorld::StartTime - Epoch2020) / 1000;
constexpr uint32_t SecondsThisYear = (VirtualWorld::StartTime - Epoch2025) / 1000;

using ClockTest = WorldFixture;
using IdTest = WorldFixture;

TEST_F(ClockTest, FrameTimeMovesOnlyWithTheFrame)
{
    TimeInfo::Instance->ServerMinusClientTime = 7;
    now += 1500;
    // 1500 ms round down to one whole second.
    EXPECT_EQ(TimeHelper::ClientNowSeconds(), StartTime / 1000 + 1);
    EXPECT_EQ(TimeHelper::ServerNow(), StartTime + 1507);
    // No frame has run since the clock moved, so the frame time shows only the server offset of 7.
    EXPECT_EQ(TimeHelper::ServerFrameTime(), StartTime + 7);
    Frame(0);
    EXPECT_EQ(TimeHelper::ClientFrameTime(), StartTime + 1500);
}

TEST_F(ClockTest, ConvertsBetweenTimeStampsAndDates)
{
    now = Epoch2025 - 1;
    EXPECT_EQ(TimeHelper::DateTimeNow().DateText(), "2024-12-31");
    now = Epoch2025;
    EXPECT_EQ(TimeHelper::DateTimeNow().DateText(), "2025-01-01");

    TimeInfo& time = *TimeInfo::Instance;
    time.TimeZone = 8;
    // With a zone of 8, time stamp 0 reads as 08:00 on the first day of 1970. Transition takes the
    // zone off again, also for stamps before 1970.
    EXPECT_EQ(time.ToDateTime(0), DateTime::FromDate(1970, 1, 1).AddMilliseconds(8 * TimeHelper::Hour));
    EXPECT_EQ(time.Transition(time.ToDateTime(-12'345)), -12'345);
    EXPECT_THROW(std::ignore = time.ToDateTime(INT64_MAX), ArgumentException);
}

TEST_F(ClockTest, TheSystemClockKnowsTheLocalZone)
{
    using namespace std::chrono;
    // An empty source falls back on the system clock, so the results can only be compared within a
    // minute.
    WallClock::SetSource({});
    const int64_t before = floor<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(TimeHelper::ClientNow(), before, TimeHelper::Minute);

    // POSIX zone strings count westwards: "AAA-9" lies nine hours ahead of UTC. The change takes
    // effect with tzset.
    setenv("TZ", "AAA-9", 1);
    tzset();
    EXPECT_NEAR(WallClock::LocalNow().MillisecondsSince(WallClock::UtcNow()), 9 * TimeHelper::Hour,
                TimeHelper::Minute);
    unsetenv("TZ");
    tzset();
}

TEST_F(IdTest, PacksEachLayout)
{
    // Time takes the top 30 bits, process the 18 from bit 16, and value the low 16. A full time
    // sets the sign bit, so the ID is negative and must still unpack to 1073741823.
    constexpr auto Id = static_cast<int64_t>(0xFFFF'FFFC'0005'0007);
    EXPECT_EQ(IdStruct((1U << 30) - 1, 5, 7).ToLong(), Id);
    EXPECT_EQ(IdStruct{Id}.ToString(), "process: 5, time: 1073741823, value: 7");

    // Value has 18 bits here, so 200000 fits, which it would not in 16.
    constexpr int64_t InstanceId = (int64_t{9} << 36) | (5 << 18) | 200'000;
    EXPECT_EQ(InstanceIdStruct(9, 5, 200'000).ToLong(), InstanceId);
    EXPECT_EQ(InstanceIdStruct{InstanceId}.ToString(), "process: 5, value: 200000 time: 9");

    // From the top: time from bit 34, zone in 10 bits from 24, process mode in 8 bits from 16,
    // then value.
    constexpr int64_t UnitId = (int64_t{9} << 34) | (int64_t{1023} << 24) | (255 << 16) | 7;
    EXPECT_EQ(UnitIdStruct(1023, 255, 9, 7).ToLong(), UnitId);
    EXPECT_EQ(UnitIdStruct{UnitId}.ToString(), "ProcessMode: 255, value: 7 time: 9");
}

TEST_F(IdTest, CountsWithinASecondAndNeverGoesBack)
{
    IdGenerater& ids = *IdGenerater::Instance;
    // The first ID of the starting second has value 1, but a newly reached second starts at 0.
    EXPECT_EQ(ids.GenerateId(), IdStruct(SecondsSince2020, 1, 1).ToLong());
    Frame(1000);
    EXPECT_EQ(ids.GenerateId(), IdStruct(SecondsSince2020 + 1, 1, 0).ToLong());
    // When the clock goes back an hour, IDs stay in the last second used and only the value rises,
    // which keeps them unique.
    Frame(-TimeHelper::Hour);
    EXPECT_EQ(ids.GenerateId(), IdStruct(SecondsSince2020 + 1, 1, 1).ToLong());

    // A zone has 10 bits, so 1023 is the highest.
    EXPECT_THROW(ids.GenerateUnitId(1024), ArgumentException);
    EXPECT_EQ(UnitIdStruct::GetUnitZone(ids.GenerateUnitId(1023)), 1023);
}

TEST_F(IdTest, BorrowsTheNextSecondWhenOneIsUsedUp)
{
    IdGenerater& ids = *IdGenerater::Instance;
    const struct {
        std::string kind;
        std::function<int64_t()> next;
        int perSecond;
        uint32_t second;
        int64_t borrowed;
    } cases[] = {
        {"id", [&] { return ids.GenerateId(); }, 65'535, SecondsSince2020 + 1,
         IdStruct(SecondsSince2020 + 2, 1, 0).ToLong()},
        {"instanceid", [&] { return ids.GenerateInstanceId(); }, 262'143, SecondsThisYear + 1,
         InstanceIdStruct(SecondsThisYear + 2, 1, 0).ToLong()},
        {"unitid", [&] { return ids.GenerateUnitId(3); }, 65'535, SecondsSince2020 + 1,
         UnitIdStruct(3, 1, SecondsSince2020 + 2, 0).ToLong()},
    };
    Frame(1000);
    for (const auto& c : cases) {
        // Uses up values 0 to 65534, or 0 to 262142 for instance IDs. The next call overflows,
        // logs an error and continues at value 0 of the following second, though the clock has not
        // moved.
        for (int i = 0; i < c.perSecond; ++i) {
            c.next();
        }
        EXPECT_EQ(c.next(), c.borrowed);
        EXPECT_EQ(log->TakeErrors(),
                  Lines{fmt::format("{} count per sec overflow: {} {}", c.kind, c.second, c.second + 1)});
    }
}

TEST_F(IdTest, WarnsWhenMadeInTheFirstSecondOfItsEpoch)
{
    // Puts the frame time exactly on the start of 2020, where the seconds count is 0. The
    // generator warns for all three kinds, though only one ID is made, and uses second 1 instead.
    Frame(Epoch2020 - now);
    IdGenerater ids;
    EXPECT_EQ(IdStruct{ids.GenerateId()}.Time, 1U);
    EXPECT_EQ(log->Take(LogCapture::Level::Warning),
              (Lines{"lastInstanceIdTime less than 0: 0", "lastIdTime less than 0: 0",
                     "lastUnitIdTime less than 0: 0"}));
}

}
}
