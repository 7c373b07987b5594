#pragma once

#include <optional>
#include <string_view>

namespace Orvo {

// The screen that the game lays itself out for, in pixels. It is fixed for a run: a window of another
// size shows it scaled.
struct Screen {
    static constexpr double TallAspect = 1.78;
    static constexpr int MinSide = 100;
    static constexpr int MaxSide = 8192;

    // Reads "750x1334". Nothing for any other form, or a side out of range.
    [[nodiscard]] static std::optional<Screen> Parse(std::string_view text);

    [[nodiscard]] bool IsTall() const
    {
        return static_cast<double>(static_cast<float>(height) / static_cast<float>(width)) > TallAspect;
    }

    int width = 750;
    int height = 1334;
};

}
