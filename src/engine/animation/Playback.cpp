/*
 * Marks a playback as running and lists it with the engine's PlaybackRunner, which then steps it.
 */
#include "engine/animation/Playback.h"

#include "engine/Engine.h"
#include "engine/animation/PlaybackRunner.h"

namespace Orvo {

void Playback::Start(EngineObject& owner)
{
    playhead_.Start();
    Resume(owner);
}

void Playback::Resume(EngineObject& owner)
{
    running_ = true;
    Engine::Get().Playbacks().Add(owner, *this);
}

}
