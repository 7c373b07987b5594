#pragma once

#include "core/Ref.h"
#include "engine/animation/Clip.h"

#include <map>
#include <string>
#include <vector>

namespace Orvo {

struct ObjectDescription;

enum class AnimatedProperty { Position, Rotation, Scale, Alpha, Color, Dissolve, Active };

struct AnimationBinding {
    // Child names, from the animator's object down.
    std::vector<std::string> path;
    AnimatedProperty property = AnimatedProperty::Position;

    bool operator==(const AnimationBinding&) const = default;
};

using AnimationClip = Clip<AnimationBinding>;

// An animator's clips by state name, shared by every instance of its template.
struct AnimationSet {
    // Fails on a track whose target is not in `owner`'s tree.
    [[nodiscard]] static AnimationSet Read(const JsonNode& node, const ObjectDescription& owner);

    std::map<std::string, Ref<const AnimationClip>, std::less<>> clips;
    std::string defaultState;
};

}
