#pragma once

#include "engine/animation/Playback.h"

namespace Orvo {

class DrawList;
class Panel;
struct DrawContext;

// How far a panel's content has been scrolled: by a drag, by the glide that follows one, or by the wheel.
// Lengths are the panel's own pixels. The panel owns it.
class Scroller : private Playback {
public:
    explicit Scroller(Panel& panel) : panel_(panel) {}

    // From 0 to Range, and a little beyond while it is pulled or bounces.
    [[nodiscard]] float Offset() const;
    [[nodiscard]] float Range() const;

    // Ends a glide, as a finger laid on the content does.
    void Catch() { velocity_ = 0; }
    void BeginDrag();
    // The distance is the finger's, downward, since the drag began.
    void Drag(float distance);
    void EndDrag();
    void ScrollBy(float distance);

    void DrawIndicator(DrawList& list, const DrawContext& context) const;

private:
    void Step(float seconds) override;
    void Glide(float seconds);

    Panel& panel_;
    float offset_ = 0;
    float velocity_ = 0;
    float dragStart_ = 0;
    float previousOffset_ = 0;
    bool dragging_ = false;
};

}
