#pragma once

#include "engine/ui/widgets/TextField.h"

#include <cstdint>
#include <string>

namespace Orvo {

// With its digits grouped: "-1,234,567".
[[nodiscard]] std::string FormatCount(int64_t count);

// Counts the field from one value to the other over a second. Of counts that overlap, the latest ends last.
void TweenCount(TextField& field, int start, int end);

}
