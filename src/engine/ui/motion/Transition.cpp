/*
 * Plays a clip's tracks on a panel and the widgets inside it. The constructor resolves each track
 * to a widget once; after that Begin and Step both go through ApplyPose, which samples the tracks
 * at the playhead.
 */
#include "engine/ui/motion/Transition.h"

#include "engine/ui/package/TransitionSpec.h"
#include "engine/ui/widgets/Panel.h"

#include <utility>

namespace Orvo {

namespace {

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
        // Keys are sampled as numbers, so visibility switches at one half.
        widget.visible = value.x >= 0.5f;
        break;
    }
}

}

Transition::Transition(Panel& panel, Ref<const TransitionSpec> spec) : spec_(std::move(spec))
{
    for (const auto& track : spec_->clip.tracks) {
        Widget* target = &panel;
        // An empty path means the panel itself; {1, 0} means the first child of its second child.
        // Each widget on the way, except the last, must be a panel for the cast to hold.
        for (const int index : track.binding.path) {
            target = &static_cast<Panel*>(target)->ChildAt(index);
        }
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
    Halt();
    complete_ = {};
}

void Transition::Begin(bool reverse, std::function<void()> complete)
{
    reverse_ = reverse;
    complete_ = std::move(complete);
    // Must come before ApplyPose, which reads the playhead.
    Start(*this);
    ApplyPose();
}

void Transition::Step(float /*seconds*/)
{
    ApplyPose();
    if (spec_->clip.IsOver(GetPlayhead())) {
        Halt();
        // Halted and emptied before the call, so that the completion may play this transition
        // again without its new state being overwritten.
        if (const auto complete = std::exchange(complete_, nullptr)) {
            complete();
        }
    }
}

void Transition::ApplyPose()
{
    const auto& clip = spec_->clip;
    const float played = clip.TimeAt(GetPlayhead());
    // Reversed, 0.5 s into a clip of 2 s samples the keys at 1.5 s.
    const float time = reverse_ ? clip.duration - played : played;
    for (size_t index = 0; index < targets_.size(); ++index) {
        // Targets and tracks share their indices, so an empty target is skipped, not removed.
        if (targets_[index]) {
            const auto& track = clip.tracks[index];
            Apply(*targets_[index], track.binding.property, track.keys.Sample(time));
        }
    }
}

}
