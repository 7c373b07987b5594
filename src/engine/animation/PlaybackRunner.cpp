/*
 * Steps the listed playbacks and drops those that have halted or lost their owner. The flag
 * listed_ keeps a playback to one entry, and is cleared on removal so that it can be added again.
 */
#include "engine/animation/PlaybackRunner.h"

#include "core/log/Log.h"
#include "engine/animation/Playback.h"

#include <utility>

namespace Orvo {

void PlaybackRunner::Add(EngineObject& owner, Playback& playback)
{
    if (!std::exchange(playback.listed_, true)) {
        entries_.push_back({owner, &playback});
    }
}

void PlaybackRunner::Update(float seconds)
{
    // By index, since a step may start others. Those wait for the next frame.
    const size_t count = entries_.size();
    for (size_t index = 0; index < count; ++index) {
        // Checked before the playback is touched, since the pointer dangles once its owner is
        // gone.
        if (!entries_[index].owner) {
            continue;
        }
        Playback& playback = *entries_[index].playback;
        playback.running_ = playback.running_ && playback.CanRun();
        if (playback.running_ && playback.playhead_.Advance(seconds)) {
            Log::Guard([&] { playback.Step(seconds); });
        }
        if (!playback.running_) {
            playback.listed_ = false;
            entries_[index].owner = nullptr;
        }
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
}

}
