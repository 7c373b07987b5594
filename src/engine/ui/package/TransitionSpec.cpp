/*
 * Reads a transition as a clip whose tracks are bound to widgets and properties. The clip's reader
 * is handed a callback, and through it ReadBinding turns a track's target names into a path of
 * child indices and its property name into an enum value. Paths follow the order of children in
 * the panel's spec, so they hold only while that order does.
 */
#include "engine/ui/package/TransitionSpec.h"

#include "engine/ui/package/WidgetSpec.h"

#include <deque>
#include <sstream>

namespace Orvo {

namespace {

struct Place {
    const WidgetSpec* widget;
    std::vector<int> path;
};

// Level by level, with `open` as the queue: its front entry supplies the path that each child
// extends by its own index, and it is dropped once its children have been queued.
std::optional<Place> NearestBelow(const Place& start, const std::string& name)
{
    for (std::deque<Place> open{start}; !open.empty(); open.pop_front()) {
        int index = 0;
        for (const WidgetSpec& child : open.front().widget->children) {
            Place place{&child, open.front().path};
            place.path.push_back(index++);
            if (child.name == name) {
                return place;
            }
            open.push_back(std::move(place));
        }
    }
    return std::nullopt;
}

// Names need not list every level, since each may lie at any depth below the one before. The
// indices of the levels skipped are still in the path.
std::vector<int> ReadPath(const JsonNode& target, const WidgetSpec& panel)
{
    Place place{&panel, {}};
    std::istringstream names(target.As<std::string>());
    for (std::string name; std::getline(names, name, '/');) {
        std::optional<Place> found = NearestBelow(place, name);
        if (!found) {
            target.Fail("there is no widget \"" + name + '"');
        }
        place = std::move(*found);
    }
    return place.path;
}

TransitionBinding ReadBinding(const JsonNode& track, const WidgetSpec& panel)
{
    using enum TransitionProperty;
    TransitionBinding binding;
    // Without a target the path stays empty, which leads to the panel itself.
    if (track.Has("target")) {
        binding.path = ReadPath(track["target"], panel);
    }
    binding.property = track["property"].Choose<TransitionProperty>({{"offset", Offset},
                                                                     {"scale", Scale},
                                                                     {"rotation", Rotation},
                                                                     {"alpha", Alpha},
                                                                     {"visible", Visible}});
    return binding;
}

}

TransitionSpec TransitionSpec::Read(const JsonNode& node, const WidgetSpec& panel)
{
    // The callback takes only a track's node, so the panel that its target is searched in is
    // captured.
    const auto readBinding = [&panel](const JsonNode& track) { return ReadBinding(track, panel); };
    TransitionSpec spec{.clip = Clip<TransitionBinding>::Read(node, readBinding)};
    node.Read("autoplay", spec.autoplay);
    return spec;
}

}
