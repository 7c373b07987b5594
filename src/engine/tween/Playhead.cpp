/*
 * Adds up frame times for an animation and turns down those offered in the frame of its start.
 */
#include "engine/tween/Playhead.h"

#include "engine/Engine.h"

namespace Orvo {

void Playhead::Start()
{
    seconds_ = 0;
    startFrame_ = Engine::Get().FrameNumber();
}

bool Playhead::Advance(float seconds)
{
    if (Engine::Get().FrameNumber() == startFrame_) {
        return false;
    }
    seconds_ += seconds;
    return true;
}

}
