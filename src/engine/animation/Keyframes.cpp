/*
 * Reads a track's keys from JSON and samples them at a given time. Read makes sure that there is a
 * key and that times never run backwards, and the binary search in Sample relies on that order.
 * Values of each kind are kept as four floats, so one interpolation serves them all.
 */
#include "engine/animation/Keyframes.h"

#include "engine/assets/JsonNode.h"

#include <algorithm>

namespace Orvo {

namespace {

glm::vec4 ReadValue(const JsonNode& node)
{
    if (node.IsNumber()) {
        return glm::vec4(node.As<float>());
    }
    if (node.IsString()) {
        const auto color = node.As<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    // What is left must be a boolean; As fails the node otherwise.
    if (!node.IsArray()) {
        return glm::vec4(node.As<bool>() ? 1.0f : 0.0f);
    }
    if (node.Items().size() == 2) {
        return {node.As<glm::vec2>(), 0, 0};
    }
    return {node.As<glm::vec3>(), 0};
}

Ease ReadEase(const JsonNode& node)
{
    return node.Choose<Ease>({{"linear", Ease::Linear},
                              {"inQuad", Ease::InQuad},
                              {"outQuad", Ease::OutQuad},
                              {"inOutQuad", Ease::InOutQuad},
                              {"inOutSine", Ease::InOutSine},
                              {"inBack", Ease::InBack},
                              {"outBack", Ease::OutBack},
                              {"outBounce", Ease::OutBounce},
                              {"step", Ease::Step}});
}

}

Keyframes Keyframes::Read(const JsonNode& keys)
{
    Keyframes result;
    for (const JsonNode& node : keys.Items()) {
        const std::vector<JsonNode> parts = node.Items();
        if (parts.size() != 2 && parts.size() != 3) {
            node.Fail("a key is [seconds, value] or [seconds, value, ease]");
        }
        Key key{parts[0].As<float>(), ReadValue(parts[1])};
        // Duration is the last key's time, or 0 before the first key, so a negative first time
        // fails as well. Equal times pass and make the value jump.
        if (key.time < result.Duration()) {
            node.Fail("keys must be in order of time, from 0 on");
        }
        if (parts.size() == 3) {
            key.ease = ReadEase(parts[2]);
        }
        // There is nothing between true and false.
        if (parts[1].IsBool()) {
            key.ease = Ease::Step;
        }
        result.keys_.push_back(key);
    }
    if (result.keys_.empty()) {
        keys.Fail("a track needs a key");
    }
    return result;
}

float Keyframes::Duration() const
{
    return keys_.empty() ? 0 : keys_.back().time;
}

glm::vec4 Keyframes::Sample(float seconds) const
{
    const auto next = std::ranges::upper_bound(keys_, seconds, {}, &Key::time);
    if (next == keys_.end()) {
        return keys_.empty() ? glm::vec4(0) : keys_.back().value;
    }
    if (next == keys_.begin()) {
        return next->value;
    }
    // Here last.time <= seconds < next->time, so the divisor is above zero even among keys of
    // equal time. Keys at 0 and 2 sampled at 0.5 give a linear progress of 0.25.
    const Key& last = *std::prev(next);
    const float progress = Evaluate(next->ease, (seconds - last.time) / (next->time - last.time));
    return last.value + (next->value - last.value) * progress;
}

}
