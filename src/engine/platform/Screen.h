#pragma once

namespace Orvo {

// The screen that the game lays itself out for, in pixels. It is fixed for a run: a window of another
// size shows it scaled.
struct Screen {
    static constexpr double TallAspect = 1.78;

    [[nodiscard]] bool IsTall() const
    {
        return static_cast<double>(static_cast<float>(height) / static_cast<float>(width)) > TallAspect;
    }

    int width = 750;
    int height = 1334;
};

}
