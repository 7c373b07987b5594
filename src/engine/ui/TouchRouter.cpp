/*
 * Keeps two candidates for a touch, both found at the press: the nearest widget that takes clicks
 * and the nearest panel that can scroll. The click stays possible until the finger has moved far
 * enough along the panel, and from then on the touch can only scroll. End and Cancel both return
 * the router to idle, and Begin expects it idle, so the Stage cancels first.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/ui/motion/Scroller.h"

#include <cmath>

namespace Orvo {

namespace {

// In design pixels.
constexpr float DragThreshold = 14;
// For each notch of the wheel.
constexpr float WheelStep = 90;

}

// Climbs from the widget that was hit, so a touch on a part of a button can count for the button.
Handle<Widget> TouchRouter::ClickTargetAt(Handle<Widget> widget)
{
    while (widget && !widget->TakesClicks()) {
        widget = widget->Parent();
    }
    return widget;
}

// With scrolling panels inside each other, the innermost wins.
Handle<Panel> TouchRouter::ScrollingPanelAt(Handle<Widget> widget)
{
    for (; widget; widget = widget->Parent()) {
        const Handle<Panel> panel = widget.As<Panel>();
        if (panel && panel->CanScroll()) {
            return panel;
        }
    }
    return nullptr;
}

void TouchRouter::Begin(glm::vec2 point, const Handle<Widget>& hit)
{
    start_ = point;
    clickTarget_ = ClickTargetAt(hit);
    scrollingPanel_ = ScrollingPanelAt(hit);
    if (clickTarget_) {
        clickTarget_->SetPressed(true);
    }
    if (scrollingPanel_) {
        scrollingPanel_->scroller_->Catch();
    }
}

void TouchRouter::Move(glm::vec2 point, const Handle<Widget>& hit)
{
    if (scrollingPanel_ && !scrollingPanel_->scrollLocked) {
        Scroll(point);
    }
    if (clickTarget_) {
        // Sliding off the target releases it and sliding back presses it again; it remains the
        // target all the while.
        clickTarget_->SetPressed(ClickTargetAt(hit) == clickTarget_);
    }
}

void TouchRouter::Scroll(glm::vec2 point)
{
    const std::optional<Affine> toPanel = scrollingPanel_->ScreenTransform().Inverse();
    // A panel whose transform cannot be undone, as when scaled to 0, has no distance to measure.
    if (!toPanel) {
        return;
    }
    // Both points go through the present transform, so the distance is in the panel's own units:
    // at a scale of 1.5, 21 screen pixels are 14 and just start a drag.
    const float distance = toPanel->Apply(point).y - toPanel->Apply(start_).y;
    if (!dragging_ && std::abs(distance) >= DragThreshold) {
        dragging_ = true;
        DropClickTarget();
        scrollingPanel_->scroller_->BeginDrag();
    }
    if (dragging_) {
        // Measured from the press, not from the last move.
        scrollingPanel_->scroller_->Drag(distance);
    }
}

Handle<Widget> TouchRouter::End(glm::vec2 point, const Handle<Widget>& hit)
{
    // The release point counts as a move and may itself begin a drag, which drops the click
    // target, so the target is read only afterwards, and before Cancel clears it.
    Move(point, hit);
    const Handle<Widget> target = clickTarget_;
    Cancel();
    return ClickTargetAt(hit) == target ? target : nullptr;
}

void TouchRouter::Cancel()
{
    DropClickTarget();
    // EndDrag is owed only where BeginDrag was called.
    if (dragging_ && scrollingPanel_) {
        scrollingPanel_->scroller_->EndDrag();
    }
    scrollingPanel_ = nullptr;
    dragging_ = false;
}

void TouchRouter::DropClickTarget()
{
    if (clickTarget_) {
        clickTarget_->SetPressed(false);
    }
    clickTarget_ = nullptr;
}

void TouchRouter::Wheel(const Handle<Widget>& hit, float notches)
{
    if (const Handle<Panel> panel = ScrollingPanelAt(hit)) {
        panel->scroller_->ScrollBy(-notches * WheelStep);
    }
}

}
