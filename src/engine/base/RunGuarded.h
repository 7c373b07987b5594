#pragma once

#include <concepts>

namespace Orvo {

namespace Detail {
void LogCurrentFault();
}

// Runs a callback of the game's. Its fault is logged, so that the frame goes on.
template <std::invocable Callback>
void RunGuarded(Callback&& callback)
{
    try {
        callback();
    } catch (...) {
        Detail::LogCurrentFault();
    }
}

}
