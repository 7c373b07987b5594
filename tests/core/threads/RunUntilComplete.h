#pragma once

#include "support/VirtualWorld.h"

#include <thread>

namespace Orvo {

// Runs frames until other threads have brought the task to its end, and takes its result.
inline void RunUntilComplete(VirtualWorld& world, const OrvoTask<>& task)
{
    while (!task.IsCompleted()) {
        world.Frame();
        std::this_thread::yield();
    }
    task.GetResult();
}

}
