/*
 * Turns an animator's JSON into clips by state name and checks it against the description of the
 * object that owns the animator. Read hands ReadBinding to the clip reader as a callback, and
 * ReadBinding has ReadPath walk down the owner's children to each named target, so those children
 * must have been read already. Names are kept rather than pointers, since the path has to be
 * followed again in each instance.
 */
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
    // The target "a/b" means child "a" of the owner and then its child "b". An empty target yields
    // no names and so means the owner.
    for (std::string name; std::getline(names, name, '/');) {
        // Among children of the same name, the first is taken.
        const auto child = std::ranges::find(object->children, name, &ObjectDescription::name);
        if (child == object->children.end()) {
            // The lines below rely on Fail not returning, as `child` is past the end here.
            target.Fail("there is no child \"" + name + '"');
        }
        object = &*child;
        path.push_back(name);
    }
    return path;
}

AnimationBinding ReadBinding(const JsonNode& node, const ObjectDescription& owner)
{
    using enum AnimatedProperty;
    AnimationBinding binding;
    if (node.Has("target")) {
        binding.path = ReadPath(node["target"], owner);
    }
    binding.property = node["property"].Choose<AnimatedProperty>({{"position", Position},
                                                                  {"rotation", Rotation},
                                                                  {"scale", Scale},
                                                                  {"alpha", Alpha},
                                                                  {"color", Color},
                                                                  {"dissolve", Dissolve},
                                                                  {"active", Active}});
    return binding;
}

}

AnimationSet AnimationSet::Read(const JsonNode& node, const ObjectDescription& owner)
{
    const auto readBinding = [&owner](const JsonNode& track) { return ReadBinding(track, owner); };
    AnimationSet set;
    if (node.Has("clips")) {
        for (const auto& [state, clip] : node["clips"].Members()) {
            set.clips[state] = MakeRef<const AnimationClip>(AnimationClip::Read(clip, readBinding));
        }
    }
    node.Read("default", set.defaultState);
    // An empty default is allowed, and then no clip starts by itself on activation.
    if (!set.defaultState.empty() && !set.clips.contains(set.defaultState)) {
        node["default"].Fail("there is no such clip");
    }
    return set;
}

}
