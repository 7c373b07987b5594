#pragma once

#include "engine/ui/Transition.h"
#include "engine/ui/Widget.h"

#include <string_view>

namespace Orvo {

// A widget that holds others.
class Panel : public Widget {
public:
    // The nearest descendant of that name. Child throws where FindChild gives an empty handle, which is
    // also when that widget is not a T.
    template <std::derived_from<Widget> T = Widget>
    [[nodiscard]] T& Child(std::string_view name) const;
    template <std::derived_from<Widget> T = Widget>
    [[nodiscard]] Handle<T> FindChild(std::string_view name) const;

    [[nodiscard]] int ChildCount() const;
    [[nodiscard]] Widget& ChildAt(int index) const;

    // Both take the widget from its old parent. The last child is on top.
    void AddChild(Widget& child);
    void AddChildAt(Widget& child, int index);

    [[nodiscard]] Transition& GetTransition(std::string_view name) const;

    // Switches off dragging and the wheel on a panel that scrolls.
    bool scrollLocked = false;
};

}
