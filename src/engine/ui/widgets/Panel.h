#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/motion/Transition.h"

#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace Orvo {

class Scroller;

// A widget that holds others.
class Panel : public Widget {
public:
    Panel(Stage& stage, const WidgetSpec& spec);
    ~Panel() override;

    // The nearest descendant of that name. Child throws where FindChild gives an empty handle, which is
    // also when that widget is not a T.
    template <std::derived_from<Widget> T = Widget>
    [[nodiscard]] T& Child(std::string_view name) const
    {
        T* child = dynamic_cast<T*>(Nearest(name));
        if (!child) {
            ThrowNoChild(name);
        }
        return *child;
    }

    template <std::derived_from<Widget> T = Widget>
    [[nodiscard]] Handle<T> FindChild(std::string_view name) const
    {
        T* child = dynamic_cast<T*>(Nearest(name));
        return child ? Handle<T>(*child) : nullptr;
    }

    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Widget& ChildAt(int index) const;

    // Both take the widget from its old parent. The last child is on top.
    void AddChild(Widget& child);
    void AddChildAt(Widget& child, int index);

    [[nodiscard]] Transition& GetTransition(std::string_view name) const;

    // Down to its lowest visible child.
    [[nodiscard]] virtual float ContentHeight() const;

    // Switches off dragging and the wheel on a panel that scrolls.
    bool scrollLocked = false;

protected:
    [[nodiscard]] std::span<Widget* const> Children() const { return children_; }
    // Nearest first.
    [[nodiscard]] std::vector<Widget*> Descendants() const;
    // Leaves them alive and without a parent.
    std::vector<Widget*> RemoveChildren();
    [[nodiscard]] bool HasGrayedLook() const;

    // Places the children. It runs only when their places are next needed, however much has changed.
    virtual void LayOutChildren() const {}
    // Whether a child can be left undrawn, given the context of the panel's content.
    [[nodiscard]] virtual bool IsOutOfSight(const Widget& /*child*/, const DrawContext& /*content*/) const
    {
        return false;
    }

    void OnBuilt(const WidgetSpec& spec) override;
    void OnResized(glm::vec2 change) override;
    void OnDisposed() override;
    void DrawContent(DrawList& list, const DrawContext& context) override;
    [[nodiscard]] Widget* HitContent(glm::vec2 point) override;
    [[nodiscard]] std::optional<Rect> Extent() const override;

private:
    friend class TouchRouter;
    friend class Widget;

    [[nodiscard]] Widget* Nearest(std::string_view name) const;
    [[noreturn]] void ThrowNoChild(std::string_view name) const;
    void RemoveChild(Widget& child);

    void InvalidateLayout() { laidOut_ = false; }
    void EnsureLayout() const;
    [[nodiscard]] bool CanScroll() const;
    // From the space in which the children are placed to the panel's own.
    [[nodiscard]] Affine ContentTransform() const;

    std::vector<Widget*> children_;
    std::map<std::string, std::shared_ptr<Transition>, std::less<>> transitions_;
    std::unique_ptr<Scroller> scroller_;
    bool clip_;
    bool opaque_;
    mutable bool laidOut_ = false;
};

}
