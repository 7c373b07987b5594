#pragma once

#include <cstdint>

namespace Orvo {

// The time that an animation has played. The frame in which it starts adds nothing, since that frame's time
// passed before the start: this keeps animations in step with the World's timers, even across a stall.
class Playhead {
public:
    // Frame times add up with rounding errors, which must not put an end off by a whole frame.
    [[nodiscard]] static bool Reaches(double seconds, double moment) { return seconds + Tolerance >= moment; }

    void Start();
    // False in the frame of the start.
    bool Advance(float seconds);

    [[nodiscard]] double Seconds() const { return seconds_; }

private:
    static constexpr double Tolerance = 1e-4;

    double seconds_ = 0;
    int64_t startFrame_ = 0;
};

}
