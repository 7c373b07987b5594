#pragma once

#include "engine/animation/Clip.h"

#include <vector>

namespace Orvo {

struct WidgetSpec;

enum class TransitionProperty { Offset, Scale, Rotation, Alpha, Visible };

struct TransitionBinding {
    // Child indices, from the transition's panel down to the widget.
    std::vector<int> path;
    TransitionProperty property = TransitionProperty::Offset;

    bool operator==(const TransitionBinding&) const = default;
};

// One of a panel's transitions as its package describes it, shared by every copy of that panel.
struct TransitionSpec {
    // Fails on a track whose target is not among `panel`'s descendants.
    [[nodiscard]] static TransitionSpec Read(const JsonNode& node, const WidgetSpec& panel);

    Clip<TransitionBinding> clip;
    bool autoplay = false;
};

}
