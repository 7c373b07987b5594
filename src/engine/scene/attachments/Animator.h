#pragma once

#include "core/Ref.h"
#include "engine/animation/Playback.h"
#include "engine/scene/Attachment.h"
#include "engine/scene/templates/AnimationSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

// Plays keyframed clips on its object and those below it, while the object is active.
class Animator : public Attachment, private Playback {
public:
    // From the clip's start, whose pose applies at once. An unknown state throws.
    void Play(std::string_view state);
    // Empty until something has been played.
    [[nodiscard]] const std::string& State() const { return state_; }

    Ref<const AnimationSet> animations;

private:
    void OnActivated() override;
    [[nodiscard]] bool CanRun() const override;
    void Step(float seconds) override;

    std::string state_;
    Ref<const AnimationClip> clip_;
    // One for each of the clip's tracks.
    std::vector<Handle<SceneObject>> targets_;
};

}
