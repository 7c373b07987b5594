/*
 * Keeps an ordered list of children, with each child's `parent_` in step, and lays out, draws and
 * hit-tests them. Adding or removing a child, or a resize, only marks the layout as stale;
 * EnsureLayout redoes it when a height, a draw or a hit test needs it. Drawing runs from first to
 * last and hit testing from last to first, so the child drawn on top is hit first. Both apply the
 * scroll offset through ContentTransform.
 */
#include "engine/ui/widgets/Panel.h"

#include "core/Exception.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/motion/Scroller.h"
#include "engine/ui/package/TransitionSpec.h"
#include "engine/ui/package/WidgetSpec.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <utility>

namespace Orvo {

// Scrolling implies clipping, and also being opaque, so that a touch in a gap between the children
// still hits the panel.
Panel::Panel(Stage& stage, const WidgetSpec& spec)
    : Widget(stage, spec),
      scroller_(spec.scroll ? std::make_unique<Scroller>(*this) : nullptr),
      clip_(spec.clip || spec.scroll),
      opaque_(spec.opaque || spec.scroll)
{
}

// Defined here because the header only declares Scroller, and unique_ptr needs the whole type to
// delete it.
Panel::~Panel() = default;

void Panel::OnBuilt(const WidgetSpec& spec)
{
    for (const auto& [transitionName, transitionSpec] : spec.transitions) {
        const auto transition = std::make_shared<Transition>(*this, transitionSpec);
        transitions_.emplace(transitionName, transition);
        if (transitionSpec->autoplay) {
            transition->Play();
        }
    }
}

// LayOutChildren does nothing in a plain panel, where FollowParent alone adjusts the children. A
// subclass that lays out its children places them afresh later.
void Panel::OnResized(glm::vec2 change)
{
    for (Widget* child : children_) {
        child->FollowParent(change);
    }
    InvalidateLayout();
}

void Panel::OnDisposed()
{
    for (Widget* child : children_) {
        child->DisposeTree();
    }
    for (const auto& entry : transitions_) {
        entry.second->Retire();
    }
}

std::vector<Widget*> Panel::Descendants() const
{
    std::vector<Widget*> found = children_;
    // The result doubles as the queue of the walk. It is indexed because the insertion may move
    // its storage, which would break an iterator.
    for (size_t next = 0; next < found.size(); ++next) {
        if (const auto* panel = dynamic_cast<const Panel*>(found[next])) {
            found.insert(found.end(), panel->children_.begin(), panel->children_.end());
        }
    }
    return found;
}

// Compares all children of a panel before any deeper ones. The first match by name is final
// whatever its type, so a namesake of the right type further down is not found.
Widget* Panel::Nearest(std::string_view name) const
{
    std::vector<const Panel*> panels{this};
    for (size_t next = 0; next < panels.size(); ++next) {
        const std::vector<Widget*>& children = panels[next]->children_;
        if (const auto found = std::ranges::find(children, name, &Widget::name); found != children.end()) {
            return *found;
        }
        for (const Widget* child : children) {
            if (const auto* panel = dynamic_cast<const Panel*>(child)) {
                panels.push_back(panel);
            }
        }
    }
    return nullptr;
}

void Panel::ThrowNoChild(std::string_view name) const
{
    throw KeyNotFoundException(
        Nearest(name) ? fmt::format(R"(the widget "{}" in "{}" is of another type)", name, this->name)
                      : fmt::format(R"(there is no widget "{}" in "{}")", name, this->name));
}

Widget& Panel::ChildAt(int index) const
{
    if (index < 0 || index >= ChildCount()) {
        throw IndexOutOfRangeException(
            fmt::format(R"(there is no child {} among the {} of "{}")", index, ChildCount(), name));
    }
    return *children_[index];
}

void Panel::AddChild(Widget& child)
{
    AddChildAt(child, ChildCount());
}

void Panel::AddChildAt(Widget& child, int index)
{
    // A cycle would keep Descendants and Nearest walking for ever. The checks that throw come
    // before the child leaves its old parent, so a failed call changes nothing.
    if (IsInside(child)) {
        throw InvalidOperationException(
            fmt::format(R"(the widget "{}" cannot be put inside itself)", child.name));
    }
    if (index < 0 || index > ChildCount()) {
        throw IndexOutOfRangeException(
            fmt::format(R"(there is no place {} among the {} of "{}")", index, ChildCount(), name));
    }
    if (child.IsDestroyed()) {
        return;
    }
    if (child.parent_) {
        child.parent_->RemoveChild(child);
    }
    // The index counts places after the child has left its old parent. Moving A within A, B, C to
    // 1 gives B, A, C; moving it to 3 finds only two left, so it is cut to 2, the end.
    children_.insert(children_.begin() + std::min(index, ChildCount()), &child);
    child.parent_ = this;
    InvalidateLayout();
    if (IsDestroyed()) {
        child.DisposeTree();
    }
}

// The child must be this panel's own: with another's, its parent link would be cleared while that
// parent still listed it.
void Panel::RemoveChild(Widget& child)
{
    std::erase(children_, &child);
    child.parent_ = nullptr;
    InvalidateLayout();
}

std::vector<Widget*> Panel::RemoveChildren()
{
    for (Widget* child : children_) {
        child->parent_ = nullptr;
    }
    return std::exchange(children_, {});
}

// A condition on `grayed` counts whether it asks for true or false.
bool Panel::HasGrayedLook() const
{
    return std::ranges::any_of(Descendants(),
                               [](const Widget* part) { return part->when_.grayed.has_value(); });
}

Transition& Panel::GetTransition(std::string_view name) const
{
    const auto found = transitions_.find(name);
    if (found == transitions_.end()) {
        throw KeyNotFoundException(fmt::format(R"(there is no transition "{}" in "{}")", name, this->name));
    }
    return *found->second;
}

void Panel::EnsureLayout() const
{
    // The flag is set before the layout runs, so a call from within the layout returns at once
    // instead of recursing.
    if (!std::exchange(laidOut_, true)) {
        LayOutChildren();
    }
}

float Panel::ContentHeight() const
{
    EnsureLayout();
    float height = 0;
    for (const Widget* child : children_) {
        if (child->visible) {
            // A child at y = 30 that is 50 high needs 80. Its scale is not counted, and a panel
            // with no visible child gives 0.
            height = std::max(height, child->position.y + child->size_.y);
        }
    }
    return height;
}

bool Panel::CanScroll() const
{
    return scroller_ && !scrollLocked && scroller_->Range() > 0;
}

Affine Panel::ContentTransform() const
{
    return {.origin = {0, scroller_ ? -scroller_->Offset() : 0}};
}

std::optional<Rect> Panel::Extent() const
{
    return clip_ ? std::optional(Area()) : std::nullopt;
}

void Panel::DrawContent(DrawList& list, const DrawContext& context)
{
    EnsureLayout();
    DrawContext content{context.transform * ContentTransform(), context.clip, context.tint};
    if (clip_) {
        // Uses the panel's own transform, not the content's, so the window stays still while the
        // content scrolls. The intersection keeps children within the clips of the ancestors too.
        content.clip = context.clip.Intersection(context.transform.Bounds(Area()));
    }
    for (Widget* child : children_) {
        if (!IsOutOfSight(*child, content)) {
            child->Draw(list, content);
        }
    }
    // Drawn last and in the panel's own context, so it lies over the children and does not scroll
    // with them.
    if (scroller_ && !scrollLocked) {
        scroller_->DrawIndicator(list, context);
    }
}

Widget* Panel::HitContent(glm::vec2 point)
{
    const bool inside = Area().Contains(point);
    if (clip_ && !inside) {
        return nullptr;
    }
    EnsureLayout();
    // Undoes the scroll: at an offset of 40, a point at y = 10 is tested at y = 50 among the
    // children.
    const glm::vec2 inContent = point - ContentTransform().origin;
    for (Widget* child : children_ | std::views::reverse) {
        if (Widget* hit = child->HitTest(inContent)) {
            return hit;
        }
    }
    // Without clipping, children outside the area can be hit, but the panel itself only inside it.
    return opaque_ && inside ? this : nullptr;
}

}
