/*
 * Turns drags, wheel steps and the glide after a drag into one scroll offset. BeginDrag starts the
 * playback; while the finger is down Drag sets the offset and Step only measures its speed. After
 * EndDrag the same Step glides on with that speed, until Glide finds it at rest and halts.
 */
#include "engine/ui/motion/Scroller.h"

#include "engine/draw/DrawList.h"
#include "engine/ui/widgets/Panel.h"

#include <algorithm>
#include <cmath>

namespace Orvo {

namespace {

// Rates of exponential decay, per second.
constexpr float GlideFriction = 3.5f;
constexpr float OvershootFriction = 30;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 30;

constexpr float RestSpeed = 10;
constexpr float RestDistance = 0.5f;
constexpr float MaxOvershoot = 140;

constexpr float IndicatorWidth = 5;
constexpr float IndicatorMargin = 4;
constexpr float IndicatorMinLength = 40;
constexpr Color IndicatorAtRest{1, 1, 1, 0.2f};
constexpr Color IndicatorMoving{1, 1, 1, 0.5f};

// Gives way less and less, and never as far as MaxOvershoot.
float Resist(float pull)
{
    // A small pull moves the content by about half its length; a pull of 280 moves it by 70.
    return pull * MaxOvershoot / (std::abs(pull) + 2 * MaxOvershoot);
}

}

float Scroller::Range() const
{
    return std::max(0.0f, panel_.ContentHeight() - panel_.Size().y);
}

float Scroller::Offset() const
{
    // The content may have shrunk since it came to rest.
    return IsRunning() ? offset_ : std::min(offset_, Range());
}

void Scroller::BeginDrag()
{
    // The previous offset is reset too, or the first Step would measure a jump as speed.
    offset_ = dragStart_ = previousOffset_ = Offset();
    velocity_ = 0;
    dragging_ = true;
    Start(panel_);
}

void Scroller::Drag(float distance)
{
    const float wanted = dragStart_ - distance;
    const float inside = std::clamp(wanted, 0.0f, Range());
    offset_ = inside + Resist(wanted - inside);
}

void Scroller::EndDrag()
{
    dragging_ = false;
}

void Scroller::ScrollBy(float distance)
{
    if (!dragging_) {
        // A running glide loses its speed here and halts in its next Step.
        offset_ = std::clamp(Offset() + distance, 0.0f, Range());
        velocity_ = 0;
    }
}

void Scroller::Step(float seconds)
{
    if (seconds <= 0) {
        return;
    }
    if (dragging_) {
        const float speed = (offset_ - previousOffset_) / seconds;
        // The share kept depends on elapsed time, not on frame count: after 1/60 s about 0.61 of
        // the old velocity remains.
        velocity_ = std::lerp(speed, velocity_, std::exp(-VelocitySmoothing * seconds));
        previousOffset_ = offset_;
    } else {
        Glide(seconds);
    }
}

void Scroller::Glide(float seconds)
{
    const float range = Range();
    const float friction = offset_ < 0 || offset_ > range ? OvershootFriction : GlideFriction;
    const float kept = std::exp(-friction * seconds);
    // The exact distance covered under decay, whatever the frame length. At 700 pixels a second
    // and a friction of 3.5, the whole glide covers 200.
    offset_ += velocity_ * (1 - kept) / friction;
    velocity_ *= kept;

    const float inside = std::clamp(offset_, 0.0f, range);
    const float overshoot =
        std::clamp(offset_ - inside, -MaxOvershoot, MaxOvershoot) * std::exp(-SpringRate * seconds);
    offset_ = inside + overshoot;
    // Both must be small: at the peak of a bounce the speed is low but the overshoot is not.
    if (std::abs(velocity_) < RestSpeed && std::abs(overshoot) < RestDistance) {
        offset_ = inside;
        Halt();
    }
}

void Scroller::DrawIndicator(DrawList& list, const DrawContext& context) const
{
    const float range = Range();
    if (range <= 0) {
        return;
    }
    const glm::vec2 view = panel_.Size();
    const float track = view.y - 2 * IndicatorMargin;
    // A view of 400 with a range of 400 has a track of 392 and a bar of 196.
    const float length = std::max(IndicatorMinLength, track * view.y / (view.y + range));
    const float top = IndicatorMargin + (track - length) * std::clamp(Offset() / range, 0.0f, 1.0f);

    DrawContext bar = context;
    bar.tint = context.tint * (IsRunning() ? IndicatorMoving : IndicatorAtRest);
    list.AddRect({{view.x - IndicatorMargin - IndicatorWidth, top}, {IndicatorWidth, length}}, bar);
}

}
