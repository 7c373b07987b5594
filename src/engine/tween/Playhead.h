#pragma once

#include <cstdint>

namespace Orvo {

// The time that an animation has played. The frame in which it starts adds nothing, since that frame's time
// passed before the start: this keeps animations in step with the World's timers, even across a stall.
class Playhead {
public:
    void Start();
    // False in the frame of the start.
    bool Advance(float seconds);

    [[nodiscard]] double Seconds() const { return seconds_; }

private:
    double seconds_ = 0;
    int64_t startFrame_ = 0;
};

}
