#pragma once

#include <cstdint>

namespace Orvo {

struct AudioClip;

// Makes clips heard. The AudioMixer decides when each begins and ends, so a device may as well be silent.
class AudioDevice {
public:
    // Chosen by the caller. One that has ended by itself is ignored.
    using VoiceId = int64_t;

    virtual ~AudioDevice() = default;

    virtual void Start(VoiceId /*voice*/, const AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) {}
    virtual void SetVolume(VoiceId /*voice*/, float /*volume*/) {}
    virtual void SetPaused(VoiceId /*voice*/, bool /*paused*/) {}
    virtual void Stop(VoiceId /*voice*/) {}
};

}
