#include "core/time/TimerComponent.h"

#include "core/event/EventSystem.h"
#include "core/time/ATimer.h"
#include "core/time/TimeHelper.h"

#include <fmt/core.h>

#include <limits>

namespace Orvo {

namespace {

constexpr size_t MaxSpareDueTimes = 1001;

// A wait "for ever" must not wrap round into the past.
int64_t SaturatedSum(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

}

int64_t TimerComponent::GetNow() const
{
    return TimeHelper::ClientFrameTime();
}

OrvoTask<> TimerComponent::WaitAsync(int64_t time, Ref<OrvoCancellationToken> cancellationToken)
{
    if (time == 0) {
        return OrvoTask<>::CompletedTask();
    }
    OrvoTask<> task = OrvoTask<>::Create(true);
    const int64_t id = AddTimer(TimerClass::OnceWaitTimer, time, 0, nullptr, task);
    if (cancellationToken) {
        return AwaitCancellably(id, std::move(task), std::move(cancellationToken));
    }
    return task;
}

OrvoTask<> TimerComponent::WaitTillAsync(int64_t tillTime, Ref<OrvoCancellationToken> cancellationToken)
{
    const int64_t now = GetNow();
    return WaitAsync(now >= tillTime ? 0 : SaturatedSum(tillTime, -now), std::move(cancellationToken));
}

OrvoTask<> TimerComponent::WaitFrameAsync(Ref<OrvoCancellationToken> cancellationToken)
{
    return WaitAsync(1, std::move(cancellationToken));
}

OrvoTask<> TimerComponent::AwaitCancellably(int64_t id, OrvoTask<> task, Ref<OrvoCancellationToken> token)
{
    const auto endEarly = [self = Ref<TimerComponent>{*this}, id, task] {
        if (self->Remove(id)) {
            task.SetResult();
        }
    };
    const OrvoCancellationToken::Registration cancel{token, endEarly};
    co_await task;
}

int64_t TimerComponent::NewOnceTimer(int64_t tillTime, int32_t type, Ref<Object> args)
{
    const int64_t now = GetNow();
    if (tillTime < now) {
        Log::Error(fmt::format("new once time too small: {0}", tillTime));
    }
    return AddTimer(TimerClass::OnceTimer, SaturatedSum(tillTime, -now), type, std::move(args));
}

int64_t TimerComponent::NewFrameTimer(int32_t type, Ref<Object> args)
{
    return AddTimer(TimerClass::RepeatedTimer, 0, type, std::move(args));
}

int64_t TimerComponent::NewRepeatedTimer(int64_t time, int32_t type, Ref<Object> args)
{
    if (time < MinRepeatedTime) {
        Log::Error(fmt::format("time too small: {0}", time));
        return 0;
    }
    return AddTimer(TimerClass::RepeatedTimer, time, type, std::move(args));
}

bool TimerComponent::Remove(int64_t id)
{
    return timerActions_.erase(id) > 0;
}

void TimerComponent::Update()
{
    CollectDue();
    // When a handler throws, the ids behind it stay queued and are the first to run next time.
    while (!timeOutTimerIds_.IsEmpty() && !IsDisposed()) {
        Run(timeOutTimerIds_.Dequeue());
    }
}

int64_t TimerComponent::AddTimer(TimerClass timerClass, int64_t time, int32_t type, Ref<Object> args,
                                 OrvoTask<> task)
{
    const int64_t now = GetNow();
    const int64_t id = GetId();
    Schedule(timerActions_.try_emplace(id, id, timerClass, now, time, type, std::move(args), std::move(task))
                 .first->second);
    return id;
}

void TimerComponent::Schedule(const TimerAction& timer)
{
    const int64_t tillTime = SaturatedSum(timer.StartTime, timer.Time);
    auto entry = timeId_.lower_bound(tillTime);
    if (entry == timeId_.end() || entry->first != tillTime) {
        if (spareDueTimes_.empty()) {
            entry = timeId_.try_emplace(entry, tillTime);
        } else {
            spareDueTimes_.back().key() = tillTime;
            entry = timeId_.insert(entry, std::move(spareDueTimes_.back()));
            spareDueTimes_.pop_back();
        }
    }
    entry->second.push_back(timer.Id);
}

void TimerComponent::CollectDue()
{
    while (!timeId_.empty() && timeId_.begin()->first <= GetNow()) {
        DueTimes::node_type due = timeId_.extract(timeId_.begin());
        for (const int64_t id : due.mapped()) {
            timeOutTimerIds_.Enqueue(id);
        }
        if (spareDueTimes_.size() < MaxSpareDueTimes) {
            due.mapped().clear();
            spareDueTimes_.push_back(std::move(due));
        }
    }
}

void TimerComponent::Run(int64_t id)
{
    const auto found = timerActions_.find(id);
    if (found == timerActions_.end()) {
        return;
    }
    TimerAction& timer = found->second;
    if (timer.TimerClass == TimerClass::OnceWaitTimer) {
        const OrvoTask<> task = std::move(timer.Task);
        timerActions_.erase(found);
        task.SetResult();
        return;
    }

    const int32_t type = timer.Type;
    TimerCallback callback{timer.Object};
    if (timer.TimerClass == TimerClass::RepeatedTimer) {
        timer.StartTime = GetNow();
        Schedule(timer);
    } else {
        timerActions_.erase(found);
    }
    EventSystem::Instance->Invoke(type, std::move(callback));
}

}
