/*
 * Keeps a list of voices and tells the device when each starts, changes and stops. Play and
 * PlayOneShot add voices, Advance moves their time on, and Flush sends what differs from the
 * device's last known state. A voice without a clip is over, and both steps erase such voices
 * after their loop.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Orvo {

namespace {

// A one-shot's empty handle matches no source, so Play and SetPaused leave it alone.
auto PlayedBy(const AudioSource& source)
{
    return [&source](const auto& voice) { return voice.source && &*voice.source == &source; };
}

float HeardVolume(const AudioSource& source)
{
    return source.mute ? 0 : source.volume;
}

}

AudioMixer::~AudioMixer()
{
    for (const Voice& voice : voices_) {
        device_.Stop(voice.id);
    }
}

void AudioMixer::PlayOneShot(Ref<const AudioClip> clip, float volume)
{
    if (clip) {
        Flush(voices_.emplace_back(Voice{.id = ++lastId_, .clip = std::move(clip), .volume = volume}));
    }
}

void AudioMixer::Play(AudioSource& source, double delaySeconds)
{
    if (const auto old = std::ranges::find_if(voices_, PlayedBy(source)); old != voices_.end()) {
        device_.Stop(old->id);
        voices_.erase(old);
    }
    // The device starts it at the end of the frame, so that a second start in this frame is heard only once.
    if (source.clip) {
        // A delay of 0.5 seconds starts at -0.5, and Flush waits until the position reaches zero.
        voices_.push_back(
            {.id = ++lastId_, .clip = source.clip, .source = source, .position = -delaySeconds});
    }
}

void AudioMixer::SetPaused(AudioSource& source, bool paused)
{
    if (const auto voice = std::ranges::find_if(voices_, PlayedBy(source)); voice != voices_.end()) {
        voice->paused = paused;
        device_.SetPaused(voice->id, paused);
    }
}

bool AudioMixer::IsPlaying(const AudioSource& source) const
{
    const auto voice = std::ranges::find_if(voices_, PlayedBy(source));
    // A voice still waiting out its delay counts as playing.
    return voice != voices_.end() && !voice->paused;
}

void AudioMixer::Advance(double seconds)
{
    for (Voice& voice : voices_) {
        // Until the start, the position stops at zero: from -0.2, a step of 0.3 gives 0 and not
        // 0.1, so no sound is skipped.
        if (!voice.paused) {
            // A clip's own time runs only once the device plays it.
            voice.position =
                voice.started ? voice.position + seconds : std::min(voice.position + seconds, 0.0);
        }
        if (voice.started && voice.position >= voice.clip->seconds) {
            EndLap(voice);
        }
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.clip; });
}

void AudioMixer::EndLap(Voice& voice)
{
    // A clip of no length never repeats, as `fmod` by zero would give no usable position.
    const bool again = voice.source && voice.source->loop && voice.clip->seconds > 0;
    if (again && voice.loop) {
        // The device is looping by itself, so only the time wraps: 2.3 seconds into a 2-second
        // clip becomes 0.3.
        voice.position = std::fmod(voice.position, voice.clip->seconds);
        return;
    }
    // A device that plays the clip once ends it by itself, a moment from now.
    if (again || voice.loop) {
        // `loop` was changed after the start. The device is stopped either to be started anew by
        // Flush with the new setting, or because it would go on repeating.
        device_.Stop(voice.id);
    }
    voice.position = 0;
    voice.started = false;
    if (!again) {
        voice.clip = nullptr;
    }
}

void AudioMixer::Flush()
{
    for (Voice& voice : voices_) {
        // True for a source that has been destroyed; a one-shot's handle was never set and fails
        // the first test.
        if (voice.source != nullptr && !voice.source) {
            device_.Stop(voice.id);
            voice.clip = nullptr;
        } else {
            Flush(voice);
        }
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.clip; });
}

void AudioMixer::Flush(Voice& voice)
{
    const float volume = std::clamp(voice.source ? HeardVolume(*voice.source) : voice.volume, 0.0f, 1.0f);
    // Before the start there is nothing to change, since Start passes the volume itself.
    if (voice.started && volume != voice.volume) {
        device_.SetVolume(voice.id, volume);
    }
    voice.volume = volume;
    if (!voice.started && !voice.paused && voice.position >= 0) {
        voice.started = true;
        voice.loop = voice.source && voice.source->loop;
        device_.Start(voice.id, *voice.clip, volume, voice.loop);
    }
}

}
