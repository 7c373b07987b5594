#include "core/id/IdGenerater.h"

#include "core/log/Log.h"
#include "core/time/TimeHelper.h"

#include <fmt/core.h>

namespace Orvo {

namespace {

constexpr int64_t Epoch2020 = 1'577'836'800'000;
constexpr uint32_t IdsPerSecond = 65'535;
constexpr int32_t ProcessNumber = 1;

int64_t EpochThisYear()
{
    return DateTime::FromDate(TimeHelper::DateTimeNow().Year(), 1, 1)
        .MillisecondsSince(DateTime::UnixEpoch());
}

}

IdGenerater::Sequence::Sequence(std::string_view kind, std::string_view timeName, int64_t epoch,
                                uint32_t perSecond)
    : kind(kind), epoch(epoch), perSecond(perSecond), lastTime(SecondsSinceEpoch())
{
    if (lastTime == 0) {
        Log::Warning(fmt::format("{} less than 0: {}", timeName, lastTime));
        lastTime = 1;
    }
}

uint32_t IdGenerater::Sequence::SecondsSinceEpoch() const
{
    return static_cast<uint32_t>((TimeHelper::ClientFrameTime() - epoch) / 1000);
}

void IdGenerater::Sequence::Advance()
{
    const uint32_t time = SecondsSinceEpoch();
    if (time > lastTime) {
        lastTime = time;
        value = 0;
    } else if (++value == perSecond) {
        value = 0;
        ++lastTime;
        Log::Error(fmt::format("{} count per sec overflow: {} {}", kind, time, lastTime));
    }
}

IdGenerater::IdGenerater()
    : instanceIds_("instanceid", "lastInstanceIdTime", EpochThisYear(), Mask18bit),
      ids_("id", "lastIdTime", Epoch2020, IdsPerSecond),
      unitIds_("unitid", "lastUnitIdTime", Epoch2020, IdsPerSecond)
{
}

int64_t IdGenerater::GenerateId()
{
    ids_.Advance();
    return IdStruct(ids_.lastTime, ProcessNumber, ids_.value).ToLong();
}

int64_t IdGenerater::GenerateInstanceId()
{
    instanceIds_.Advance();
    return InstanceIdStruct(instanceIds_.lastTime, ProcessNumber, instanceIds_.value).ToLong();
}

int64_t IdGenerater::GenerateUnitId(int32_t zone)
{
    if (zone < 0 || zone >= MaxZone) {
        throw ArgumentException(fmt::format("zone {} is outside 0 to {}", zone, MaxZone - 1));
    }
    unitIds_.Advance();
    return UnitIdStruct(zone, ProcessNumber, unitIds_.lastTime, unitIds_.value).ToLong();
}

}
