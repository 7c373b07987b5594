#include "engine/scene/templates/AnimationSet.h"

#include "engine/scene/templates/ObjectDescription.h"

#include <algorithm>
#include <sstream>

namespace Orvo {

namespace {

std::vector<std::string> ReadPath(const JsonNode& target, const ObjectDescription& owner)
{
    std::vector<std::string> path;
    const ObjectDescription* object = &owner;
    std::istringstream names(target.As<std::string>());
    for (std::string name; std::getline(names, name, '/');) {
        const auto child = std::ranges::find(object->children, name, &ObjectDescription::name);
        if (child == object->children.end()) {
            target.Fail("there is no child '" + name + "'");
        }
        object = &*child;
        path.push_back(name);
    }
    return path;
}

AnimationTrack ReadTrack(const JsonNode& node, const ObjectDescription& owner)
{
    using enum AnimatedProperty;
    AnimationTrack track;
    if (node.Has("target")) {
        track.path = ReadPath(node["target"], owner);
    }
    track.property = node["property"].Choose<AnimatedProperty>({{"position", Position},
                                                                {"rotation", Rotation},
                                                                {"scale", Scale},
                                                                {"alpha", Alpha},
                                                                {"color", Color},
                                                                {"dissolve", Dissolve},
                                                                {"active", Active}});
    track.keys = Keyframes::Read(node["keys"]);
    return track;
}

AnimationClip ReadClip(const JsonNode& node, const ObjectDescription& owner)
{
    AnimationClip clip;
    node.Read("loop", clip.loop);
    for (const JsonNode& track : OptionalItems(node, "tracks")) {
        clip.tracks.push_back(ReadTrack(track, owner));
        clip.duration = std::max(clip.duration, clip.tracks.back().keys.Duration());
    }
    return clip;
}

}

AnimationSet AnimationSet::Read(const JsonNode& node, const ObjectDescription& owner)
{
    AnimationSet set;
    if (node.Has("clips")) {
        for (const auto& [state, clip] : node["clips"].Members()) {
            set.clips[state] = MakeRef<const AnimationClip>(ReadClip(clip, owner));
        }
    }
    node.Read("default", set.defaultState);
    if (!set.defaultState.empty() && !set.clips.contains(set.defaultState)) {
        node["default"].Fail("there is no such clip");
    }
    return set;
}

}
