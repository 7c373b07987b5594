#pragma once

#include "core/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Attachment.h"

#include <cstdint>

namespace Orvo {

// Plays one clip, and falls silent when its object is destroyed. Changes to its members are heard from the
// same frame on.
class AudioSource : public Attachment {
public:
    // From the start, after a delay counted in samples at 44,100 a second.
    void Play(uint64_t delay = 0);
    void Pause();
    void UnPause();
    [[nodiscard]] bool IsPlaying() const;

    Ref<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
};

// Marks the object that hears. Sound has no position here, so it changes nothing.
class AudioListener : public Attachment {};

}
