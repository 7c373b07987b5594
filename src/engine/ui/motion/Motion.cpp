/*
 * Lists a motion with the stage when it starts, steps it while it runs and lets it leave once
 * idle.
 */
#include "engine/ui/motion/Motion.h"

#include "engine/Engine.h"
#include "engine/ui/Stage.h"

namespace Orvo {

void Motion::Start()
{
    running_ = true;
    startFrame_ = Engine::Get().FrameNumber();
    // A restart before it has left must not list it twice.
    if (!onStage_) {
        onStage_ = true;
        stage_.motions_.emplace_back(*this);
    }
}

void Motion::Advance(float seconds)
{
    if (running_ && startFrame_ != Engine::Get().FrameNumber()) {
        Step(seconds);
    }
}

bool Motion::LeaveStageIfIdle()
{
    onStage_ = running_;
    return !onStage_;
}

}
