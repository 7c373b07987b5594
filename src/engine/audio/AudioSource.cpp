/*
 * Forwards a source's calls to the engine's mixer, which keeps the playing state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"

namespace Orvo {

namespace {
constexpr double DelaySamplesPerSecond = 44100;
}

void AudioSource::Play(uint64_t delay)
{
    // A delay of 22,050 samples becomes 0.5 seconds.
    Engine::Get().Audio().Play(*this, static_cast<double>(delay) / DelaySamplesPerSecond);
}

void AudioSource::Pause()
{
    Engine::Get().Audio().SetPaused(*this, true);
}

void AudioSource::UnPause()
{
    Engine::Get().Audio().SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const
{
    return Engine::Get().Audio().IsPlaying(*this);
}

}
