#pragma once

#include "app/sound/SoundManage.h"
#include "core/async/OrvoTask.h"

namespace Orvo {

namespace SoundManageSystem {

void Awake(SoundManage& self);

void PlayClip(SoundManage& self, std::string clipName, float volume = 1);
// Pauses every other music, and loops this one from where it stopped.
void PlayMusic(SoundManage& self, std::string clipName);
OrvoTask<> coPlayClip(SoundManage& self, std::string clipName, float volume);
OrvoTask<> coPlayMusic(SoundManage& self, std::string clipName, uint64_t delay, float volume, bool isloop,
                       bool forceReplay);

// The settings reach storage with the next flush of the preferences.
void SwitchMusicMute(SoundManage& self);
void SwitchSoundMute(SoundManage& self);

// Empty when the sound has no template.
OrvoTask<Handle<SoundData>> LoadSound(SoundManage& self, std::string soundName);
[[nodiscard]] bool IsContainClip(SoundManage& self, std::string_view clipName);
[[nodiscard]] Handle<SoundData> GetAudioSource(SoundManage& self, std::string_view clipName);
void AddClip(SoundManage& self, const std::string& clipName, SoundData& data, SoundType type);
void PlaySoundData(SoundManage& self, std::string_view clipName, const Handle<SoundData>& asource);

void Pause(SoundManage& self, std::string_view clipName);
void Resume(SoundManage& self, std::string_view clipName);
void PauseAllMusic(SoundManage& self);
// Also destroys the instance.
void Stop(SoundManage& self, const std::string& clipName);

}

}
