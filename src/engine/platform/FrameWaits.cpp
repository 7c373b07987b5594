/*
 * Counts game time down for each wait and ends it in two stages. BeginFrame moves expired waits to
 * a due list, and EndDueWaits completes them.
 */
#include "engine/platform/FrameWaits.h"

#include "core/log/Log.h"

#include <utility>

namespace Orvo {

OrvoTask<> FrameWaits::Add(std::chrono::nanoseconds gameTime)
{
    OrvoTask<> task = OrvoTask<>::Create();
    if (closed_) {
        task.Abandon();
    } else {
        waits_.push_back({task, gameTime});
    }
    return task;
}

void FrameWaits::BeginFrame(std::chrono::nanoseconds gameTime)
{
    for (Wait& wait : waits_) {
        wait.remaining -= gameTime;
        if (wait.remaining.count() <= 0) {
            due_.push_back(std::exchange(wait.task, nullptr));
        }
    }
    // Moving a task to the due list left null behind, which marks the entry for removal.
    std::erase_if(waits_, [](const Wait& wait) { return !wait.task; });
}

void FrameWaits::EndDueWaits()
{
    // The list is emptied before it is walked, so a result may lead back into this class.
    for (const OrvoTask<>& task : std::exchange(due_, {})) {
        Log::Guard([&] { task.SetResult(); });
    }
}

void FrameWaits::Close()
{
    closed_ = true;
    for (const OrvoTask<>& task : std::exchange(due_, {})) {
        task.Abandon();
    }
    for (const Wait& wait : std::exchange(waits_, {})) {
        wait.task.Abandon();
    }
}

}
