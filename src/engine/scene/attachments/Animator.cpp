/*
 * Binds a clip's tracks to scene objects once, when a state is played, and then samples the tracks
 * at the playhead on each step and writes the values to those objects. Play looks up the state,
 * fills the target list and applies the opening pose; activation plays the default state or, where
 * there is none, resumes the current clip. Tracks and targets are matched by index, so the list
 * has to be rebuilt whenever the clip changes.
 */
#include "engine/scene/attachments/Animator.h"

#include "core/Exception.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/renderers/SpriteRenderer.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

Handle<SceneObject> FindTarget(SceneObject& root, const AnimationBinding& binding)
{
    Handle<SceneObject> target = root;
    for (const std::string& name : binding.path) {
        // A missing name leaves the handle null for the rest of the path, and Step then skips that
        // track. An empty path gives the root itself.
        target = target ? target->FindChild(name) : nullptr;
    }
    return target;
}

void Apply(SceneObject& target, AnimatedProperty property, glm::vec4 value)
{
    switch (property) {
    case AnimatedProperty::Position:
        target.localPosition = glm::vec3(value);
        break;
    case AnimatedProperty::Rotation:
        target.SetLocalRotation(glm::vec3(value));
        break;
    case AnimatedProperty::Scale:
        target.localScale = glm::vec3(value);
        break;
    case AnimatedProperty::Alpha:
        target.alpha = value.x;
        break;
    case AnimatedProperty::Color:
        if (const auto renderer = target.Find<Renderer>()) {
            renderer->color = {value.r, value.g, value.b, value.a};
        }
        break;
    case AnimatedProperty::Dissolve:
        if (const auto renderer = target.Find<SpriteRenderer>()) {
            renderer->dissolve = value.x;
        }
        break;
    case AnimatedProperty::Active:
        // Keyed as a number, so a value of 0.5 switches the object on and 0.49 switches it off.
        target.SetActive(value.x >= 0.5f);
        break;
    }
}

}

void Animator::Play(std::string_view state)
{
    if (!animations || !animations->clips.contains(state)) {
        throw KeyNotFoundException(
            fmt::format(R"(the animator of "{}" has no state "{}")", Owner().name, state));
    }
    clip_ = animations->clips.find(state)->second;
    state_ = state;
    targets_.clear();
    for (const AnimationClip::Track& track : clip_->tracks) {
        targets_.push_back(FindTarget(Owner(), track.binding));
    }
    Start(*this);
    Step(0);
}

void Animator::OnActivated()
{
    if (animations && !animations->defaultState.empty()) {
        Play(animations->defaultState);
    } else if (clip_) {
        Resume(*this);
    }
}

bool Animator::CanRun() const
{
    return Owner().IsActiveInHierarchy();
}

void Animator::Step(float /*seconds*/)
{
    // A reference of its own keeps the clip alive if Apply leads back to Play, which replaces
    // clip_ and refills targets_ in the middle of the loop.
    const Ref<const AnimationClip> clip = clip_;
    const float time = clip->TimeAt(GetPlayhead());
    // Halting before the tracks are applied still lets the closing pose through, and does not stop
    // a clip that one of them starts.
    if (clip->IsOver(GetPlayhead())) {
        Halt();
    }
    // A track that activates the animator's own object starts the default clip in this one's place.
    for (size_t index = 0; clip == clip_ && index < targets_.size(); ++index) {
        if (targets_[index]) {
            const AnimationClip::Track& track = clip->tracks[index];
            Apply(*targets_[index], track.binding.property, track.keys.Sample(time));
        }
    }
}

}
