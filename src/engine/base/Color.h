#pragma once

#include <optional>
#include <string_view>

namespace Orvo {

// A colour with straight alpha, each channel from 0 to 1. White unless said otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);

    [[nodiscard]] Color operator*(const Color& other) const
    {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

}
