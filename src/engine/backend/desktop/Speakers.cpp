/*
 * Plays sounds through SDL_mixer. A clip whose file ends in .ogg goes to the one music stream if
 * that is free and the file loads, and other clips go to a mixer channel with their samples cached
 * by file name. Start notes the voice beside the stream or channel it used, and the later calls
 * find their target by that note, looking at the stream first. A voice found in neither place is
 * passed over without an error.
 */
#include "engine/backend/desktop/Speakers.h"

#include "engine/audio/AudioClip.h"
#include "engine/backend/desktop/MutedStandardError.h"
#include "engine/platform/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Orvo {

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Forever = -1;

// SDL_mixer counts volume in whole steps from 0 to 128, so 0.5 becomes 64.
int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}

std::unique_ptr<AudioDevice> Speakers::Open()
{
    try {
        // Ends with the try block, also when the constructor throws, so standard error is back
        // before the warning is written.
        const MutedStandardError muted;
        return std::make_unique<Speakers>();
    } catch (const std::exception& fault) {
        Console::Get().Warning(fmt::format("The game runs silent: {}", fault.what()));
        return std::make_unique<AudioDevice>();
    }
}

Speakers::Speakers()
{
    StartSdl(SDL_INIT_AUDIO, "there is no sound device");
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) {
        ThrowSdlError("cannot open the sound device");
    }
    // As many channels as channelVoices_ has entries, because that array is indexed by channel
    // number.
    Mix_AllocateChannels(ChannelCount);
}

Speakers::~Speakers()
{
    // The music and the samples have to be freed while the mixer is still open. The members' own
    // destructors would run only after this body, which is too late.
    stream_.reset();
    samples_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Speakers::Start(VoiceId voice, const AudioClip& clip, float volume, bool loop)
{
    if (StartStream(voice, clip, volume, loop)) {
        return;
    }
    Mix_Chunk* samples = SamplesOf(clip);
    // Any free channel will do. The answer is -1 when all are playing, and the new sound is then
    // dropped rather than cutting off another.
    const int channel = Mix_GroupAvailable(-1);
    if (samples && channel >= 0) {
        channelVoices_[channel] = voice;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, samples, loop ? Forever : 0);
    }
}

// There is one stream. A second piece of music at the same time is played from memory, like an effect.
bool Speakers::StartStream(VoiceId voice, const AudioClip& clip, float volume, bool loop)
{
    // Paused music still counts as playing, so it keeps the stream.
    if (!clip.file.ends_with(".ogg") || Mix_PlayingMusic() != 0) {
        return false;
    }
    stream_.reset(Mix_LoadMUS(clip.file.c_str()));
    if (!stream_) {
        return false;
    }
    streamVoice_ = voice;
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(stream_.get(), loop ? Forever : 0);
    return true;
}

Mix_Chunk* Speakers::SamplesOf(const AudioClip& clip)
{
    // A failed load leaves its null entry in the map, so a broken file is read and reported once
    // and stays silent afterwards.
    const auto [entry, isNew] = samples_.try_emplace(clip.file);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
        if (!entry->second) {
            Console::Get().Error(fmt::format("cannot load the sound {}: {}", clip.file, Mix_GetError()));
        }
    }
    return entry->second.get();
}

// Entries are not cleared when a sound ends, so this may give a channel that has fallen silent.
// The voice loses it when Start reuses the channel.
std::optional<int> Speakers::ChannelOf(VoiceId voice) const
{
    const auto found = std::ranges::find(channelVoices_, voice);
    return found == channelVoices_.end() ? std::nullopt : std::optional<int>(found - channelVoices_.begin());
}

void Speakers::SetVolume(VoiceId voice, float volume)
{
    if (voice == streamVoice_) {
        Mix_VolumeMusic(MixerVolume(volume));
    } else if (const auto channel = ChannelOf(voice)) {
        Mix_Volume(*channel, MixerVolume(volume));
    }
}

void Speakers::SetPaused(VoiceId voice, bool paused)
{
    if (voice == streamVoice_) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (const auto channel = ChannelOf(voice)) {
        paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }
}

void Speakers::Stop(VoiceId voice)
{
    if (voice == streamVoice_) {
        Mix_HaltMusic();
    } else if (const auto channel = ChannelOf(voice)) {
        Mix_HaltChannel(*channel);
    }
}

}
