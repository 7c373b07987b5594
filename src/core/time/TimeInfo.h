#pragma once

#include "core/time/WallClock.h"
#include "core/world/Singleton.h"

namespace Orvo {

// The clock, in milliseconds since 1970 UTC. It is sampled once a frame, so that everything done in
// one frame sees one time. Only ClientNow may be called from other threads.
class TimeInfo : public Singleton<TimeInfo>, public ISingletonUpdate {
public:
    int64_t FrameTime = ClientNow();
    int64_t ServerMinusClientTime = 0;

    // The hours by which ToDateTime and Transition shift.
    int32_t TimeZone = 0;

    void Update() override { FrameTime = ClientNow(); }

    [[nodiscard]] int64_t ClientNow() const
    {
        return WallClock::UtcNow().MillisecondsSince(DateTime::UnixEpoch());
    }
    [[nodiscard]] int64_t ServerNow() const { return ClientNow() + ServerMinusClientTime; }
    [[nodiscard]] int64_t ClientFrameTime() const { return FrameTime; }
    [[nodiscard]] int64_t ServerFrameTime() const { return FrameTime + ServerMinusClientTime; }

    [[nodiscard]] DateTime ToDateTime(int64_t timeStamp) const
    {
        return ZoneEpoch().AddMilliseconds(timeStamp);
    }
    [[nodiscard]] int64_t Transition(DateTime d) const { return d.MillisecondsSince(ZoneEpoch()); }

private:
    static constexpr int64_t MillisecondsPerHour = 3'600'000;

    [[nodiscard]] DateTime ZoneEpoch() const
    {
        return DateTime::UnixEpoch().AddMilliseconds(TimeZone * MillisecondsPerHour);
    }
};

}
