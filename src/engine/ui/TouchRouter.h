#pragma once

#include "engine/ui/widgets/Panel.h"

namespace Orvo {

// Follows one touch from press to release and makes a click or a scroll of it. Points are pixels of the
// screen, each given with the widget that lies there now. Owned by the Stage.
class TouchRouter {
public:
    void Begin(glm::vec2 point, const Handle<Widget>& hit);
    void Move(glm::vec2 point, const Handle<Widget>& hit);
    // Gives the widget that is to be clicked, if any.
    [[nodiscard]] Handle<Widget> End(glm::vec2 point, const Handle<Widget>& hit);
    void Cancel();
    static void Wheel(const Handle<Widget>& hit, float notches);

private:
    [[nodiscard]] static Handle<Widget> ClickTargetAt(Handle<Widget> widget);
    [[nodiscard]] static Handle<Panel> ScrollingPanelAt(Handle<Widget> widget);

    void Scroll(glm::vec2 point);
    void DropClickTarget();

    Handle<Widget> clickTarget_;
    Handle<Panel> scrollingPanel_;
    glm::vec2 start_{0};
    bool dragging_ = false;
};

}
