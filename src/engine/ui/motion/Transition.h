#pragma once

#include "core/Ref.h"
#include "engine/animation/Playback.h"
#include "engine/base/Handle.h"

#include <functional>
#include <vector>

namespace Orvo {

class Panel;
class Widget;
struct TransitionSpec;

// A panel's keyframed animation of its widgets; it goes with the panel.
class Transition : public EngineObject, private Playback {
public:
    Transition(Panel& panel, Ref<const TransitionSpec> spec);

    // Both start over, from their own end, whose pose applies at once; an earlier completion is dropped.
    void Play(std::function<void()> complete = {});
    void PlayReverse(std::function<void()> complete = {});

    // Stays where it is and drops the completion.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return IsRunning() && !IsDestroyed(); }

private:
    friend class Panel;

    void Begin(bool reverse, std::function<void()> complete);
    void Step(float seconds) override;
    void ApplyPose();

    Ref<const TransitionSpec> spec_;
    // One for each track.
    std::vector<Handle<Widget>> targets_;
    std::function<void()> complete_;
    bool reverse_ = false;
};

}
