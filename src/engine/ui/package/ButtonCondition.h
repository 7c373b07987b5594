#pragma once

#include <optional>

namespace Orvo {

// What must hold of a button for one of its widgets to be shown. An empty member does not matter.
struct ButtonCondition {
    std::optional<bool> pressed;
    std::optional<bool> selected;
    std::optional<bool> grayed;

    bool operator==(const ButtonCondition&) const = default;
};

}
