/*
 * Turns a package's JSON descriptor into one widget spec for each component. ReadAll asks
 * Component for each name, and ReadWidget goes down through the children; a reference to another
 * component leads through CopyOf back to Component, which reads it on first use and keeps the
 * result. A spec starts as such a copy or as the defaults of its type, and the node's own members
 * are then laid over it. Names of images, sounds and components are checked against the
 * descriptor's lists before they become URLs.
 */
#include "engine/ui/package/ComponentReader.h"

#include "engine/assets/JsonNode.h"
#include "engine/ui/package/TransitionSpec.h"
#include "engine/ui/package/UIUrl.h"

#include <set>
#include <sstream>

namespace Orvo {

namespace {

constexpr std::string_view DefaultButtonSound = "click";

using Names = std::set<std::string, std::less<>>;

Names ReadNames(const JsonNode& list)
{
    Names names;
    for (const JsonNode& name : list.Items()) {
        names.insert(name.As<std::string>());
    }
    return names;
}

template <typename T>
void ReadOptional(const JsonNode& node, std::string_view member, std::optional<T>& value)
{
    // An absent member leaves the value alone, so a copy keeps what its component had set.
    if (node.Has(member)) {
        value = node[member].As<T>();
    }
}

template <typename T>
void ReadChoice(const JsonNode& node, std::string_view member, T& value,
                std::initializer_list<std::pair<std::string_view, T>> choices)
{
    if (node.Has(member)) {
        value = node[member].Choose<T>(choices);
    }
}

Anchor ReadAnchor(const JsonNode& node)
{
    // One word rules one axis, 0 for x and 1 for y. "wide bottom" gives a move of {0, 1} and a
    // grow of {1, 0}: when the parent grows by {100, 40}, the widget widens by 100 and moves down
    // by 40.
    struct Rule {
        int axis;
        float move;
        float grow;
    };
    static const std::map<std::string_view, Rule> rules = {
        {"left", {0, 0, 0}}, {"center", {0, 0.5f, 0}}, {"right", {0, 1, 0}},  {"wide", {0, 0, 1}},
        {"top", {1, 0, 0}},  {"middle", {1, 0.5f, 0}}, {"bottom", {1, 1, 0}}, {"high", {1, 0, 1}}};

    // Starts blank, not from an inherited anchor, so "top" alone also puts the x axis back to no
    // move and no growth.
    Anchor anchor;
    std::istringstream words(node.As<std::string>());
    for (std::string word; words >> word;) {
        const auto found = rules.find(word);
        if (found == rules.end()) {
            // Fail must not return, because the entry is dereferenced next.
            node.Fail('"' + word + "\" is not an anchor");
        }
        const Rule& rule = found->second;
        // Both shares are written, so the later of two words for one axis wins: "center wide" only
        // grows.
        anchor.move[rule.axis] = rule.move;
        anchor.grow[rule.axis] = rule.grow;
    }
    return anchor;
}

ButtonCondition ReadCondition(const JsonNode& node)
{
    ButtonCondition condition;
    // Takes one state or an array of them. ["pressed", "unselected"] requires pressed to be true
    // and selected to be false, and leaves grayed open.
    for (const JsonNode& state : node.IsArray() ? node.Items() : std::vector{node}) {
        // Each choice pairs a pointer into the local condition with the value to store there, so
        // the table has to be built after the condition exists.
        const auto [member, value] =
            state.Choose<std::pair<std::optional<bool>*, bool>>({{"pressed", {&condition.pressed, true}},
                                                                 {"released", {&condition.pressed, false}},
                                                                 {"selected", {&condition.selected, true}},
                                                                 {"unselected", {&condition.selected, false}},
                                                                 {"grayed", {&condition.grayed, true}},
                                                                 {"enabled", {&condition.grayed, false}}});
        *member = value;
    }
    return condition;
}

void ReadCommon(const JsonNode& node, WidgetSpec& spec)
{
    node.Read("name", spec.name);
    node.Read("pos", spec.position);
    ReadOptional(node, "size", spec.size);
    node.Read("tallOffset", spec.tallOffset);
    node.Read("scale", spec.scale);
    node.Read("pivot", spec.pivot);
    node.Read("rotation", spec.rotation);
    node.Read("alpha", spec.alpha);
    node.Read("visible", spec.visible);
    node.Read("touchable", spec.touchable);
    // An anchor or a condition replaces the inherited one whole: "pressed" over an inherited
    // "selected" leaves selected open.
    if (node.Has("anchor")) {
        spec.anchor = ReadAnchor(node["anchor"]);
    }
    if (node.Has("when")) {
        spec.when = ReadCondition(node["when"]);
    }
}

void ReadText(const JsonNode& node, WidgetSpec& spec)
{
    using enum TextAlign;
    TextStyle& style = spec.textStyle;
    node.Read("text", spec.text);
    node.Read("grow", spec.grow);
    node.Read("fontSize", style.fontSize);
    node.Read("color", style.color);
    node.Read("wrap", style.wrap);
    node.Read("lineSpacing", style.lineSpacing);
    ReadChoice(node, "align", style.align, {{"left", Start}, {"center", Centre}, {"right", End}});
    ReadChoice(node, "valign", style.verticalAlign, {{"top", Start}, {"middle", Centre}, {"bottom", End}});
    // The outline and the shadow have nodes of their own, where "color" does not clash with that
    // of the text.
    if (node.Has("outline")) {
        node["outline"].Read("color", style.outlineColor);
        node["outline"].Read("width", style.outlineWidth);
    }
    if (node.Has("shadow")) {
        node["shadow"].Read("color", style.shadowColor);
        node["shadow"].Read("offset", style.shadowOffset);
    }
}

// Reads each component once, and one that another copies before that other.
class ComponentReader {
public:
    ComponentReader(std::string_view package, const JsonNode& descriptor)
        : package_(package),
          sources_(descriptor["components"]),
          images_(ReadNames(descriptor["images"])),
          sounds_(ReadNames(descriptor["sounds"]))
    {
        // All names are known before any component is read, so one may refer to another that is
        // read later.
        for (const auto& member : sources_.Members()) {
            componentNames_.insert(member.first);
        }
    }

    // Callable only on an expiring reader, because it moves the finished specs out.
    std::map<std::string, WidgetSpec, std::less<>> ReadAll() &&
    {
        for (const std::string& name : componentNames_) {
            Component(name);
        }
        return std::move(components_);
    }

private:
    // The reference stays valid while further components are added, since a std::map does not move
    // its elements.
    const WidgetSpec& Component(const std::string& name)
    {
        if (!components_.contains(name)) {
            // Marked before its children are read, so that a reference back to it from anywhere
            // below is noticed by CopyOf.
            unfinished_.insert(name);
            const JsonNode node = sources_[name];
            WidgetSpec spec = ReadWidget(node);
            // The node is asked, not the spec: a component that starts as a copy of another
            // already carries that one's name.
            if (!node.Has("name")) {
                spec.name = name;
            }
            components_.emplace(name, std::move(spec));
            unfinished_.erase(name);
        }
        return components_.at(name);
    }

    // The item of this package that a member names, by its name or by its URL.
    std::string ItemName(const JsonNode& node, const Names& known, std::string_view kind) const
    {
        const auto text = node.As<std::string>();
        const UIUrl url = UIUrl::Parse(text);
        // A URL into another package is looked up as its whole text, which is not a name listed
        // here, and so ends in Fail.
        std::string name(url.package == package_ ? url.item : std::string_view(text));
        if (!known.contains(name)) {
            node.Fail("there is no " + std::string(kind) + " \"" + text + '"');
        }
        return name;
    }

    std::string ItemUrl(const JsonNode& node, const Names& known, std::string_view kind) const
    {
        // An empty text skips the lookup, which lets a button drop an inherited icon or its
        // default sound.
        return node.As<std::string>().empty() ? "" : UIUrl{package_, ItemName(node, known, kind)}.Text();
    }

    WidgetSpec CopyOf(const JsonNode& reference)
    {
        const std::string name = ItemName(reference, componentNames_, "component");
        // If A holds B and B holds A, reading A marks both, and B's reference to A fails here
        // instead of recursing without end. A finished component is no longer marked and can be
        // copied any number of times.
        if (unfinished_.contains(name)) {
            reference.Fail("the component \"" + name + "\" contains itself");
        }
        // Returned by value: the caller changes its copy, never the stored component.
        return Component(name);
    }

    WidgetSpec DefaultsOf(const JsonNode& type) const
    {
        using enum WidgetType;
        WidgetSpec spec;
        spec.type = type.Choose<WidgetType>({{"panel", Panel},
                                             {"button", Button},
                                             {"list", List},
                                             {"image", Image},
                                             {"loader", Loader},
                                             {"text", Text},
                                             {"shade", Shade},
                                             {"holder", Holder}});
        // The other types start untouchable, so HitTest passes them by unless their node says
        // otherwise.
        spec.touchable = spec.type == Panel || spec.type == Button || spec.type == List || spec.type == Shade;
        if (spec.type == Button) {
            spec.opaque = true;
            // Unlike a "sound" member, this default is not checked against the package's sounds.
            spec.soundUrl = UIUrl{package_, DefaultButtonSound}.Text();
        } else if (spec.type == Loader) {
            spec.imageStyle.fit = ImageFit::Contain;
        } else if (spec.type == Holder) {
            // Scale and rotation then work about its top left corner, whatever its size.
            spec.pivot = {0, 0};
        }
        return spec;
    }

    WidgetSpec ReadWidget(const JsonNode& node)
    {
        // A copy has its type from the component; a "type" beside "component" is not read.
        WidgetSpec spec = node.Has("component") ? CopyOf(node["component"]) : DefaultsOf(node["type"]);
        // Comes before the part for the type, because ReadPanel hands the size read here to the
        // children.
        ReadCommon(node, spec);
        switch (spec.type) {
        case WidgetType::Panel:
            ReadPanel(node, spec);
            break;
        case WidgetType::Button:
            ReadPanel(node, spec);
            ReadButton(node, spec);
            break;
        case WidgetType::List:
            ReadPanel(node, spec);
            ReadList(node, spec.list);
            break;
        case WidgetType::Image:
        case WidgetType::Loader:
            ReadImage(node, spec);
            break;
        case WidgetType::Text:
            ReadText(node, spec);
            break;
        case WidgetType::Shade:
            node.Read("color", spec.color);
            node.Read("hole", spec.hole);
            break;
        case WidgetType::Holder:
            break;
        }
        return spec;
    }

    void ReadPanel(const JsonNode& node, WidgetSpec& spec)
    {
        node.Read("clip", spec.clip);
        node.Read("opaque", spec.opaque);
        node.Read("scroll", spec.scroll);
        if (node.Has("children")) {
            for (const JsonNode& child : node["children"].Items()) {
                // Added after any children that came with a copied component, whose indices
                // therefore stay the same.
                spec.children.push_back(ReadWidget(child));
                // Only children read here get this size. Those that came with a copy keep the one
                // recorded when they were read, even if this node sets another size.
                spec.children.back().parentSize = spec.size.value_or(glm::vec2(0));
            }
        }
        // Read after the children, so that the spec given to TransitionSpec::Read already holds
        // them all. A transition with the name of an inherited one replaces it.
        if (node.Has("transitions")) {
            for (const auto& [name, transition] : node["transitions"].Members()) {
                spec.transitions[name] = MakeRef<TransitionSpec>(TransitionSpec::Read(transition, spec));
            }
        }
    }

    void ReadButton(const JsonNode& node, WidgetSpec& spec) const
    {
        ReadOptional(node, "title", spec.title);
        node.Read("toggle", spec.toggle);
        if (node.Has("icon")) {
            spec.iconUrl = ItemUrl(node["icon"], images_, "image");
        }
        if (node.Has("sound")) {
            spec.soundUrl = ItemUrl(node["sound"], sounds_, "sound");
        }
    }

    void ReadList(const JsonNode& node, ListSpec& list) const
    {
        using enum ListLayout;
        if (node.Has("item")) {
            // Only the name is checked and nothing is copied, so the item may even be the
            // component that contains this list.
            list.itemUrl = ItemUrl(node["item"], componentNames_, "component");
        }
        ReadChoice(node, "layout", list.layout, {{"column", Column}, {"grid", Grid}, {"row", Row}});
        node.Read("gap", list.gap);
        node.Read("padding", list.padding);
    }

    void ReadImage(const JsonNode& node, WidgetSpec& spec) const
    {
        using enum ImageFit;
        using enum ImageFill;
        // Images and loaders share these members and differ only in the default fit set by
        // DefaultsOf.
        ImageStyle& style = spec.imageStyle;
        if (node.Has("image")) {
            spec.imageUrl = ItemUrl(node["image"], images_, "image");
        }
        node.Read("color", spec.color);
        node.Read("amount", spec.fillAmount);
        node.Read("additive", style.additive);
        node.Read("flipX", style.flipX);
        ReadChoice(node, "fit", style.fit, {{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}});
        ReadChoice(node, "fill", style.fill, {{"horizontal", Horizontal}, {"radial", Radial}});
    }

    // Only a view: the caller's text must outlive the reader.
    std::string_view package_;
    JsonNode sources_;
    Names images_;
    Names sounds_;
    Names componentNames_;
    // The components being read at this moment, from the outermost to the one that is deepest in
    // the chain of copies.
    Names unfinished_;
    std::map<std::string, WidgetSpec, std::less<>> components_;
};

}

std::map<std::string, WidgetSpec, std::less<>> ReadComponents(std::string_view package,
                                                              const JsonNode& descriptor)
{
    // The reader lives for this one expression, so its view of the package name does not outlast
    // the argument.
    return ComponentReader(package, descriptor).ReadAll();
}

}
