/*
 * Disposal, visibility, sizing, transforms, drawing and hit testing shared by the widgets. Draw
 * goes down the tree with the transform, clip and tint gathered so far, while HitTest carries a
 * point the other way, through the inverse of the same LocalTransform. Both turn back at a widget
 * that IsVisibleNow rejects. A resize travels through SetSize to OnResized, and FollowParent turns
 * a parent's change into a move and another SetSize.
 */
#include "engine/ui/Widget.h"

#include "engine/draw/DrawList.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Stage.h"
#include "engine/ui/package/WidgetSpec.h"
#include "engine/ui/widgets/Button.h"

#include <cmath>
#include <numbers>

namespace Orvo {

Widget::Widget(Stage& stage, const WidgetSpec& spec)
    : name(spec.name),
      position(spec.position),
      scale(spec.scale),
      rotation(spec.rotation),
      alpha(spec.alpha),
      visible(spec.visible),
      touchable(spec.touchable),
      stage_(stage),
      size_(spec.size.value_or(glm::vec2(0))),
      pivot_(spec.pivot),
      anchor_(spec.anchor),
      when_(spec.when)
{
}

void Widget::Dispose()
{
    if (IsDestroyed()) {
        return;
    }
    if (parent_) {
        parent_->RemoveChild(*this);
    }
    DisposeTree();
}

// The links within the tree are kept, for tear-down code: all of it is freed together when the frame ends.
void Widget::DisposeTree()
{
    Retire();
    OnDisposed();
    stage_.widgets_.erase(this);
}

Handle<Panel> Widget::Parent() const
{
    return parent_ ? Handle<Panel>(*parent_) : nullptr;
}

bool Widget::IsInside(const Widget& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

bool Widget::IsShown() const
{
    // The walk must end at the stage's root: a tree without a parent that is not the root counts
    // as not shown.
    return IsVisibleNow() && (parent_ ? parent_->IsShown() : this == &stage_.Root());
}

bool Widget::IsVisibleNow() const
{
    // The nearest button above decides, not an outer one. Without a button above, the condition is
    // ignored, and `visible` set to false wins over it.
    if (visible && when_ != ButtonCondition()) {
        for (const Panel* above = parent_; above; above = above->parent_) {
            if (const auto* button = dynamic_cast<const Button*>(above)) {
                return button->Meets(when_);
            }
        }
    }
    return visible;
}

void Widget::SetSize(glm::vec2 size)
{
    const glm::vec2 change = size - size_;
    if (change == glm::vec2(0)) {
        return;
    }
    size_ = size;
    OnResized(change);
    if (parent_) {
        parent_->InvalidateLayout();
    }
}

void Widget::MakeFullScreen()
{
    SetSize(stage_.Root().Size());
}

void Widget::FollowParent(glm::vec2 change)
{
    // If the parent grows by 100 across, a move share of 0.5 shifts this by 50 and a grow share of
    // 1 widens it by 100.
    position += anchor_.move * change;
    SetSize(size_ + anchor_.grow * change);
}

Affine Widget::LocalTransform() const
{
    Affine transform{{scale.x, 0}, {0, scale.y}};
    if (rotation != 0) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        // With y down, 90 degrees turns the x axis to (0, 1) and the y axis to (-1, 0), which is
        // clockwise on screen.
        const glm::vec2 across(std::cos(radians), std::sin(radians));
        transform = {across * scale.x, glm::vec2(-across.y, across.x) * scale.y};
    }
    const glm::vec2 pivot = pivot_ * size_;
    // Keeps the pivot where it would be unscaled: at width 100, pivot 0.5 and scale 2, the pivot
    // goes from 50 to 100, so the origin moves by -50.
    transform.origin = position + offset + (pivot - transform.Apply(pivot));
    return transform;
}

Affine Widget::ScreenTransform() const
{
    if (!parent_) {
        return LocalTransform();
    }
    // A pending layout could still change the position read below.
    parent_->EnsureLayout();
    return parent_->ScreenTransform() * parent_->ContentTransform() * LocalTransform();
}

void Widget::Draw(DrawList& list, const DrawContext& parent)
{
    if (alpha <= 0 || !IsVisibleNow()) {
        return;
    }
    DrawContext context{parent.transform * LocalTransform(), parent.clip, parent.tint};
    context.tint.a *= std::min(alpha, 1.0f);
    const std::optional<Rect> extent = Extent();
    // Without a known extent it cannot be culled, so it is drawn.
    if (!extent || !context.transform.Bounds(*extent).Intersection(context.clip).IsEmpty()) {
        DrawContent(list, context);
    }
}

Widget* Widget::HitTest(glm::vec2 point)
{
    if (!touchable || !IsVisibleNow()) {
        return nullptr;
    }
    // A scale of zero has no inverse, so nothing is hit. Alpha plays no part: a fully transparent
    // widget can still be touched.
    const std::optional<Affine> toLocal = LocalTransform().Inverse();
    return toLocal ? HitContent(toLocal->Apply(point)) : nullptr;
}

Widget* Widget::HitContent(glm::vec2 point)
{
    return Area().Contains(point) ? this : nullptr;
}

void Widget::Click()
{
    // A copy runs, because the handler may replace itself.
    if (const std::function<void()> handler = onClick_) {
        handler();
    }
}

Tween& Widget::TweenX(float to, float seconds)
{
    return Tweens::Member(*this, position.x, to, seconds);
}

Tween& Widget::TweenAlpha(float to, float seconds)
{
    return Tweens::Member(*this, alpha, to, seconds);
}

Tween& Widget::TweenScaleY(float to, float seconds)
{
    return Tweens::Member(*this, scale.y, to, seconds);
}

}
