#pragma once

#include "engine/base/Handle.h"

#include <functional>

namespace Orvo {

// A panel's keyframed animation of its widgets; it goes with the panel.
class Transition : public EngineObject {
public:
    // Both start over, from their own end, whose pose applies at once; an earlier completion is dropped.
    void Play(std::function<void()> complete = {});
    void PlayReverse(std::function<void()> complete = {});

    // Stays where it is and drops the completion.
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
};

}
