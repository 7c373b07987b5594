#pragma once

#include "engine/backend/AudioDevice.h"
#include "engine/backend/sdl/Sdl.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>
#include <string>

namespace Orvo {

// The machine's sound device. Effects are kept in memory from their first use, and music is streamed.
class Speakers final : public AudioDevice {
public:
    // Without a sound device this warns once and gives a silent one.
    [[nodiscard]] static std::unique_ptr<AudioDevice> Open();

    Speakers();
    ~Speakers() override;

    void Start(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;

private:
    static constexpr int ChannelCount = 32;

    struct Deleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    bool StartStream(VoiceId voice, const AudioClip& clip, float volume, bool loop);
    Mix_Chunk* SamplesOf(const AudioClip& clip);
    [[nodiscard]] std::optional<int> ChannelOf(VoiceId voice) const;

    // Null for a broken file.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Deleter>> samples_;
    std::array<VoiceId, ChannelCount> channelVoices_{};
    std::unique_ptr<Mix_Music, Deleter> stream_;
    VoiceId streamVoice_ = 0;
};

}
