/*
 * Offers each frame's time to the tweens in the order of their start, then drops those that are
 * over or now belong to a sequence.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/tween/Tween.h"

namespace Orvo {

void TweenRunner::Start(std::shared_ptr<Tween> tween)
{
    tween->playhead_.Start();
    tweens_.push_back(std::move(tween));
}

void TweenRunner::Update(float seconds)
{
    // Callbacks add tweens, which wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t index = 0; index < count; ++index) {
        Tween& tween = *tweens_[index];
        if (!tween.inSequence_ && tween.playhead_.Advance(seconds)) {
            tween.Seek(tween.playhead_.Seconds());
        }
    }
    // Only after the loop, so that no index shifts while callbacks run.
    std::erase_if(tweens_, [](const auto& tween) { return tween->inSequence_ || tween->IsOver(); });
}

}
