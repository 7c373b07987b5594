#pragma once

#include "engine/tween/Playhead.h"

namespace Orvo {

class EngineObject;

// Something that moves by itself. It is an engine object or a part of one, its owner, and ends with that. The
// PlaybackRunner steps it only while it runs.
class Playback {
public:
    virtual ~Playback() = default;

protected:
    // Runs from time zero, and takes its first step in the next frame.
    void Start(EngineObject& owner);
    // Runs on from where it was halted.
    void Resume(EngineObject& owner);
    void Halt() { running_ = false; }

    [[nodiscard]] bool IsRunning() const { return running_; }
    [[nodiscard]] const Playhead& GetPlayhead() const { return playhead_; }

private:
    friend class PlaybackRunner;

    // While this is false no time passes for it: it is halted instead.
    [[nodiscard]] virtual bool CanRun() const { return true; }
    // The playhead has moved on by `seconds`.
    virtual void Step(float seconds) = 0;

    Playhead playhead_;
    bool running_ = false;
    bool listed_ = false;
};

}
