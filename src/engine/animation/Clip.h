#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/assets/JsonNode.h"
#include "engine/tween/Playhead.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orvo {

// Tracks that play together, shared by every animator or transition that plays them. A `Binding` says which
// property of which target a track drives.
template <typename Binding>
struct Clip {
    struct Track {
        Binding binding;
        Keyframes keys;
    };

    // `readBinding` is given each track's node.
    template <std::invocable<const JsonNode&> ReadBinding>
    [[nodiscard]] static Clip Read(const JsonNode& node, ReadBinding readBinding)
    {
        Clip clip;
        node.Read("loop", clip.loop);
        for (const JsonNode& track : node.Has("tracks") ? node["tracks"].Items() : std::vector<JsonNode>()) {
            Binding binding = readBinding(track);
            // Two tracks that switch their own object off and on would restart the clip without end.
            if (std::ranges::count(clip.tracks, binding, &Track::binding) != 0) {
                track.Fail("an earlier track has the same target and property");
            }
            clip.tracks.push_back({std::move(binding), Keyframes::Read(track["keys"])});
            clip.duration = std::max(clip.duration, clip.tracks.back().keys.Duration());
        }
        clip.loop = clip.loop && clip.duration > 0;
        return clip;
    }

    [[nodiscard]] bool IsOver(const Playhead& playhead) const
    {
        return !loop && Playhead::Reaches(playhead.Seconds(), duration);
    }

    // Where to sample the tracks: exactly at the end once it is over.
    [[nodiscard]] float TimeAt(const Playhead& playhead) const
    {
        return IsOver(playhead) ? duration : static_cast<float>(std::fmod(playhead.Seconds(), duration));
    }

    std::vector<Track> tracks;
    float duration = 0;
    bool loop = false;
};

}
