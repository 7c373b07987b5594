#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace Orvo {

enum class SoundType { Music, Sound };

// The behaviour on every sound template: how its audio source is to be played.
class SoundData : public Behaviour {
public:
    void Configure(const JsonNode& settings) override;
    void Awake() override;

    [[nodiscard]] AudioSource& GetAudio() const { return *audio; }
    [[nodiscard]] bool& Mute() const { return audio->mute; }
    [[nodiscard]] float& Volume() const { return audio->volume; }
    [[nodiscard]] bool IsPlaying() const { return audio && audio->IsPlaying(); }
    void Dispose();

    Handle<AudioSource> audio;
    bool isForceReplay = true;
    bool isLoop = false;
    float volume = 1;
    // In audio samples.
    uint64_t delay = 0;
    bool IsPause = false;
    SoundType Sound = SoundType::Music;
};

}
