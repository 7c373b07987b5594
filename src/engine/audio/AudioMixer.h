#pragma once

#include "core/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/AudioDevice.h"

#include <vector>

namespace Orvo {

// Everything that is sounding. Owned by the Engine. It keeps each voice's time itself, so the game behaves
// the same with and without a sound device.
class AudioMixer {
public:
    explicit AudioMixer(AudioDevice& device) : device_(device) {}
    ~AudioMixer();

    // A null clip plays nothing.
    void PlayOneShot(Ref<const AudioClip> clip, float volume);

    // The frame's steps, called by the Engine: the real time since the last frame passes before the game
    // runs, and afterwards the device learns what the game has changed.
    void Advance(double seconds);
    void Flush();

private:
    friend class AudioSource;

    struct Voice {
        AudioDevice::VoiceId id = 0;
        // Null once it has ended.
        Ref<const AudioClip> clip;
        // Empty for a one-shot.
        Handle<AudioSource> source;
        // Seconds into the clip, negative during the delay.
        double position = 0;
        bool paused = false;
        // As the device knows them.
        bool started = false;
        float volume = 1;
        bool loop = false;
    };

    void Play(AudioSource& source, double delaySeconds);
    void SetPaused(AudioSource& source, bool paused);
    [[nodiscard]] bool IsPlaying(const AudioSource& source) const;
    void EndLap(Voice& voice);
    void Flush(Voice& voice);

    AudioDevice& device_;
    std::vector<Voice> voices_;
    AudioDevice::VoiceId lastId_ = 0;
};

}
