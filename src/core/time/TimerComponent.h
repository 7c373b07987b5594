#pragma once

#include "core/async/OrvoCancellationToken.h"
#include "core/async/OrvoTask.h"
#include "core/collections/MultiMap.h"
#include "core/collections/Queue.h"
#include "core/time/TimerAction.h"
#include "core/world/Singleton.h"

#include <unordered_map>

namespace Orvo {

// The invoke numbers of the framework's own timers.
namespace TimerCoreInvokeType {
constexpr int32_t CoroutineTimeout = 1;
}

// Paces all asynchronous flow, in milliseconds of frame time. Timers fire inside Update, by due time
// and then in the order of their making; one made during an update fires in a later one. Main thread only.
class TimerComponent : public Singleton<TimerComponent>, public ISingletonUpdate {
public:
    static constexpr int64_t MinRepeatedTime = 100;

    [[nodiscard]] int64_t GetNow() const;
    int64_t GetId() { return ++idGenerator_; }

    // A wait of 0 completes at once. A cancelled wait ends early, as if it had expired.
    OrvoTask<> WaitAsync(int64_t time, Ref<OrvoCancellationToken> cancellationToken = nullptr);
    OrvoTask<> WaitTillAsync(int64_t tillTime, Ref<OrvoCancellationToken> cancellationToken = nullptr);
    OrvoTask<> WaitFrameAsync(Ref<OrvoCancellationToken> cancellationToken = nullptr);

    // These call the handler of TimerCallback filed under `type`, and return the timer's id.
    int64_t NewOnceTimer(int64_t tillTime, int32_t type, Ref<Object> args);
    int64_t NewFrameTimer(int32_t type, Ref<Object> args);

    // Returns 0 for a period below MinRepeatedTime.
    int64_t NewRepeatedTimer(int64_t time, int32_t type, Ref<Object> args);

    // False when the timer is not live.
    bool Remove(int64_t id);

    // The same, setting the caller's variable to 0 first.
    bool Remove(int64_t* id) { return Remove(std::exchange(*id, 0)); }

    void Update() override;

private:
    using DueTimes = MultiMap<int64_t, int64_t>;

    OrvoTask<> AwaitCancellably(int64_t id, OrvoTask<> task, Ref<OrvoCancellationToken> token);
    int64_t AddTimer(TimerClass timerClass, int64_t time, int32_t type, Ref<Object> args,
                     OrvoTask<> task = {});
    void Schedule(const TimerAction& timer);
    void CollectDue();
    void Run(int64_t id);

    // A removed timer leaves its id here until its due time; only timerActions_ says what is live.
    DueTimes timeId_;
    std::vector<DueTimes::node_type> spareDueTimes_;
    Queue<int64_t> timeOutTimerIds_;
    std::unordered_map<int64_t, TimerAction, std::hash<int64_t>, std::equal_to<>,
                       BlockAllocator<std::pair<const int64_t, TimerAction>>>
        timerActions_;
    int64_t idGenerator_ = 0;
};

}
