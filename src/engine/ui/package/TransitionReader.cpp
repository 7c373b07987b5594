/*
 * Builds a TransitionSpec from a node of the descriptor: the two flags, then one track for each
 * entry of "tracks". A track's target is written as names and is turned here into child indices by
 * walking the panel's spec, so the panel's children must have been read before this runs.
 */
#include "engine/ui/package/TransitionReader.h"

#include "engine/assets/JsonNode.h"

#include <algorithm>
#include <deque>
#include <sstream>

namespace Orvo {

namespace {

struct Place {
    const WidgetSpec* widget;
    std::vector<int> path;
};

// Searches breadth first, so a shallow match beats a deeper one and an earlier sibling beats a
// later one. The start itself is not compared.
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

// Each name is looked for below the widget found for the last one. With "a/b", where "a" is child
// 2 of the panel and "b" is child 0 of "a", the path is {2, 0}. There is no second try under
// another "a" if "b" is not below the nearest one.
std::vector<int> ReadTarget(const JsonNode& target, const WidgetSpec& panel)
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

}

TransitionSpec ReadTransition(const JsonNode& node, const WidgetSpec& panel)
{
    using enum TransitionProperty;
    TransitionSpec spec;
    node.Read("loop", spec.loop);
    node.Read("autoplay", spec.autoplay);
    for (const JsonNode& source : node.Has("tracks") ? node["tracks"].Items() : std::vector<JsonNode>()) {
        TransitionSpec::Track& track = spec.tracks.emplace_back();
        if (source.Has("target")) {
            track.target = ReadTarget(source["target"], panel);
        }
        track.property = source["property"].Choose<TransitionProperty>({{"offset", Offset},
                                                                        {"scale", Scale},
                                                                        {"rotation", Rotation},
                                                                        {"alpha", Alpha},
                                                                        {"visible", Visible}});
        track.keys = Keyframes::Read(source["keys"]);
        // Grows to the longest track so far: after 0.5, a track of 1.2 raises it to 1.2, and a
        // later one of 0.8 leaves it there.
        spec.duration = std::max(spec.duration, track.keys.Duration());
    }
    return spec;
}

}
