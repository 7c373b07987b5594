#pragma once

#include "core/async/OrvoTask.h"

#include <chrono>
#include <vector>

namespace Orvo {

// The waits that the frame loop itself ends, for code that runs before there is a World. Owned by the Engine.
class FrameWaits {
public:
    // Ends in a later frame, the first by which this much game time has passed.
    OrvoTask<> Add(std::chrono::nanoseconds gameTime);

    // A frame begins with the game time since the last one, and ends its waits in its update.
    void BeginFrame(std::chrono::nanoseconds gameTime);
    void EndDueWaits();

    // The code that waits, now or from now on, ends quietly.
    void Close();

private:
    struct Wait {
        OrvoTask<> task;
        std::chrono::nanoseconds remaining;
    };

    std::vector<Wait> waits_;
    std::vector<OrvoTask<>> due_;
    bool closed_ = false;
};

}
