/*
 * Groups the digits of counts and runs a text field from one count to another.
 */
#include "ui/window/Counter.h"

#include "engine/tween/Tween.h"

#include <cmath>

namespace Orvo {

namespace {
constexpr int GroupDigits = 3;
constexpr float CountSeconds = 1;
}

std::string FormatCount(int64_t count)
{
    std::string text = std::to_string(count);
    const int firstDigit = count < 0 ? 1 : 0;
    // For "-123456" the comma goes in at 4, giving "-123,456"; the next position, 1, is not past
    // firstDigit, so no comma follows the sign.
    for (int at = static_cast<int>(text.size()) - GroupDigits; at > firstDigit; at -= GroupDigits) {
        text.insert(at, ",");
    }
    return text;
}

void TweenCount(TextField& field, int start, int end)
{
    Tweens::Value(field, start, end, CountSeconds, [&field](double value) {
        field.SetText(FormatCount(static_cast<int64_t>(std::floor(value))));
    }).SetEase(Ease::Linear);
}

}
