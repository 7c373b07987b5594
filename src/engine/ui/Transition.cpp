/*
 * Plays the tracks of a spec on the widgets below a panel, forwards or backwards. The constructor
 * finds each track's widget once. Begin shows the first pose and starts the motion; Step then
 * moves elapsed_ on and has ApplyPose sample every track at that time. elapsed_ always counts up,
 * and playing in reverse only mirrors it when the tracks are sampled.
 */
#include "engine/ui/Transition.h"

#include "engine/ui/package/WidgetSpec.h"
#include "engine/ui/widgets/Panel.h"

#include <cmath>
#include <utility>

namespace Orvo {

namespace {

// Frame times that add up to the duration may miss it by a rounding error, which must not cost a frame.
constexpr double EndTolerance = 1e-5;

void Apply(Widget& widget, TransitionProperty property, glm::vec4 value)
{
    switch (property) {
    case TransitionProperty::Offset:
        widget.offset = {value.x, value.y};
        break;
    case TransitionProperty::Scale:
        widget.scale = {value.x, value.y};
        break;
    case TransitionProperty::Rotation:
        widget.rotation = value.x;
        break;
    case TransitionProperty::Alpha:
        widget.alpha = value.x;
        break;
    case TransitionProperty::Visible:
        // Visibility is sampled as a number like the rest, and switches halfway.
        widget.visible = value.x >= 0.5f;
        break;
    }
}

}

Transition::Transition(Stage& stage, Panel& panel, Ref<const TransitionSpec> spec)
    : Motion(stage), spec_(std::move(spec))
{
    for (const TransitionSpec::Track& track : spec_->tracks) {
        Widget* target = &panel;
        // The path holds child indices from the panel down: {2, 0} is the first child of its third
        // child, and an empty path is the panel itself. Each widget on the way must be a Panel.
        for (const int index : track.target) {
            target = &static_cast<Panel*>(target)->ChildAt(index);
        }
        // One for each track, in the same order, since ApplyPose pairs them by index.
        targets_.emplace_back(*target);
    }
}

void Transition::Play(std::function<void()> complete)
{
    Begin(false, std::move(complete));
}

void Transition::PlayReverse(std::function<void()> complete)
{
    Begin(true, std::move(complete));
}

void Transition::Stop()
{
    // Leaves the widgets in the pose they have reached.
    Halt();
    complete_ = {};
}

void Transition::Begin(bool reverse, std::function<void()> complete)
{
    reverse_ = reverse;
    complete_ = std::move(complete);
    elapsed_ = 0;
    // Shown at once, without waiting for the first step.
    ApplyPose();
    Start();
}

void Transition::Step(float seconds)
{
    const double duration = spec_->duration;
    elapsed_ += seconds;
    if (spec_->loop && duration > 0) {
        // Keeps what ran over the end: with a duration of 2, 2.3 becomes 0.3. A loop thus never
        // completes, while one of duration 0 takes the other branch and ends at once.
        elapsed_ = std::fmod(elapsed_, duration);
    } else if (elapsed_ >= duration - EndTolerance) {
        elapsed_ = duration;
        Halt();
    }
    ApplyPose();

    if (!IsRunning() && complete_) {
        // Emptied before the call, so the callback may play the transition again and leave a new
        // completion in its place.
        std::exchange(complete_, {})();
    }
}

void Transition::ApplyPose()
{
    // In reverse, 0.5 s into a duration of 2 samples the tracks at 1.5.
    const auto time = static_cast<float>(reverse_ ? spec_->duration - elapsed_ : elapsed_);
    for (size_t index = 0; index < targets_.size(); ++index) {
        // A track whose handle is empty is skipped, and the others play on.
        if (targets_[index]) {
            const TransitionSpec::Track& track = spec_->tracks[index];
            Apply(*targets_[index], track.property, track.keys.Sample(time));
        }
    }
}

}
