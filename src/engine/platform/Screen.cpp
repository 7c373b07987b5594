/*
 * Parses a screen size, giving a result only when both sides are whole numbers in range.
 */
#include "engine/platform/Screen.h"

#include <charconv>

namespace Orvo {

std::optional<Screen> Screen::Parse(std::string_view text)
{
    const auto readSide = [](std::string_view digits, int& side) {
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
        // The number must use up all its characters: in "750x1334px" reading stops at the "p", so
        // the text is refused.
        return error == std::errc() && stop == digits.data() + digits.size() && side >= MinSide &&
               side <= MaxSide;
    };
    Screen screen;
    const size_t cross = text.find('x');
    if (cross != std::string_view::npos && readSide(text.substr(0, cross), screen.width) &&
        readSide(text.substr(cross + 1), screen.height)) {
        return screen;
    }
    return std::nullopt;
}

}
