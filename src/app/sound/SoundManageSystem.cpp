/*
 * Plays music and sounds by name, with one reusable instance for each name. LoadSound finds or
 * instantiates it and keeps it in abSounds; Play sets volume and mute, registers it in m_clips and
 * allClips on its first play, and hands it to PlaySoundData. Starting music pauses the registered
 * music instead of stopping it, so a track can go on later from where it was. Stop removes a clip
 * from all three maps and destroys its object.
 */
#include "app/sound/SoundManageSystem.h"

#include "app/DataMgr.h"
#include "core/log/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Stage.h"

#include <algorithm>

namespace Orvo {

namespace {

// The toolkit's volume is set apart from the clips, because SetMute reaches only those registered
// in allClips.
void ApplyToolkitVolume(const SoundManage& self)
{
    Engine::Get().Ui().soundVolume = self.SoundMute ? 0 : 1;
}

void SetMute(SoundManage& self, SoundType type, std::string_view key, bool mute)
{
    for (const auto& [name, data] : self.allClips[type]) {
        // A handle can be empty when its object is gone, and such an entry is skipped.
        if (data) {
            data->Mute() = mute;
        }
    }
    Engine::Get().Prefs().SetInt(key, mute ? 1 : 0);
}

void Play(SoundManage& self, const std::string& clipName, const Handle<SoundData>& data, SoundType type,
          float volume)
{
    if (!data) {
        Log::Error("没有此音效 =" + clipName);
        return;
    }
    // Out-of-range volumes are clamped: 1.5 plays as 1, and -0.2 as 0.
    data->volume = std::clamp(volume, 0.0f, 1.0f);
    // Set at every play, because a clip that was not yet registered is not reached by a mute
    // switch.
    data->Mute() = type == SoundType::Music ? self.MusicMute : self.SoundMute;
    // Registration has to come before playing, since Resume looks the clip up by name. It happens
    // only once because AddClip clears IsPause, which would make a paused track start over.
    if (!SoundManageSystem::IsContainClip(self, clipName)) {
        SoundManageSystem::AddClip(self, clipName, *data, type);
    }
    SoundManageSystem::PlaySoundData(self, clipName, data);
}

}

void SoundManageSystem::Awake(SoundManage& self)
{
    SoundManage::Instance = self;

    const Preferences& prefs = Engine::Get().Prefs();
    self.MusicMute = prefs.GetInt(SoundManage::PlayerPrefsMusicMute) == 1;
    self.SoundMute = prefs.GetInt(SoundManage::PlayerPrefsSoundMute) == 1;

    if (!self.soundRoot) {
        // Played clips are parented to this object, so they live on with it across scene changes.
        self.soundRoot = SceneObject::Create("SoundRoot");
        self.soundRoot->Add<AudioListener>();
        self.soundRoot->KeepAcrossScenes();
    }
    ApplyToolkitVolume(self);
}

void SoundManageSystem::PlayClip(SoundManage& self, std::string clipName, float volume)
{
    coPlayClip(self, std::move(clipName), volume).Coroutine();
}

// With forceReplay off, asking again for the current track pauses it in PauseAllMusic and then
// resumes it at the same position.
void SoundManageSystem::PlayMusic(SoundManage& self, std::string clipName)
{
    coPlayMusic(self, std::move(clipName), /*delay=*/0, /*volume=*/1, /*isloop=*/true, /*forceReplay=*/false)
        .Coroutine();
}

// Leaves isForceReplay, isLoop and delay as the template configured them; only the volume is given
// by the caller.
OrvoTask<> SoundManageSystem::coPlayClip(SoundManage& self, std::string clipName, float volume)
{
    const Handle<SoundData> data = co_await LoadSound(self, clipName);
    Play(self, clipName, data, SoundType::Sound, volume);
}

OrvoTask<> SoundManageSystem::coPlayMusic(SoundManage& self, std::string clipName, uint64_t delay,
                                          float volume, bool isloop, bool forceReplay)
{
    // The old music is paused before the load, so it stays silent even if the new track cannot be
    // loaded. Play then reports the empty handle.
    PauseAllMusic(self);
    const Handle<SoundData> data = co_await LoadSound(self, clipName);
    if (data) {
        data->isForceReplay = forceReplay;
        data->isLoop = isloop;
        data->delay = delay;
    }
    Play(self, clipName, data, SoundType::Music, volume);
}

void SoundManageSystem::SwitchMusicMute(SoundManage& self)
{
    self.MusicMute = !self.MusicMute;
    SetMute(self, SoundType::Music, SoundManage::PlayerPrefsMusicMute, self.MusicMute);
}

void SoundManageSystem::SwitchSoundMute(SoundManage& self)
{
    self.SoundMute = !self.SoundMute;
    ApplyToolkitVolume(self);
    SetMute(self, SoundType::Sound, SoundManage::PlayerPrefsSoundMute, self.SoundMute);
}

OrvoTask<Handle<SoundData>> SoundManageSystem::LoadSound(SoundManage& self, std::string soundName)
{
    // An entry whose object has been destroyed counts as missing and is instantiated again below.
    if (const auto made = self.abSounds.find(soundName); made != self.abSounds.end() && made->second) {
        co_return made->second;
    }

    const auto prefab = DataMgr::LoadGameObject<Prefab>("Assets/Art/SoundPrefabs/" + soundName);
    if (!prefab) {
        Log::Error("sound words 没有此音效 " + soundName);
        // A failure is not remembered in abSounds, so the next request tries the load again.
        co_return nullptr;
    }
    const Handle<SoundData> data = SceneObject::Instantiate(prefab).Get<SoundData>();
    self.abSounds[soundName] = data;
    co_return data;
}

bool SoundManageSystem::IsContainClip(SoundManage& self, std::string_view clipName)
{
    const std::scoped_lock lock(self.clipsLock);
    return self.m_clips.contains(clipName);
}

// Null for a name that has not been played or has been stopped, which turns Pause, Resume and Stop
// into no-ops for it.
Handle<SoundData> SoundManageSystem::GetAudioSource(SoundManage& self, std::string_view clipName)
{
    return IsContainClip(self, clipName) ? self.m_clips.find(clipName)->second : nullptr;
}

void SoundManageSystem::AddClip(SoundManage& self, const std::string& clipName, SoundData& data,
                                SoundType type)
{
    const std::scoped_lock lock(self.clipsLock);
    data.IsPause = false;
    data.Owner().SetParent(*self.soundRoot);
    data.Sound = type;
    self.m_clips[clipName] = data;
    self.allClips[type][clipName] = data;
}

void SoundManageSystem::PlaySoundData(SoundManage& self, std::string_view clipName,
                                      const Handle<SoundData>& asource)
{
    if (!asource) {
        return;
    }
    AudioSource& audio = asource->GetAudio();
    // The clip's own volume is scaled by the common one: 0.5 with SoundVolume 1 plays at 0.5.
    audio.volume = asource->volume * self.SoundVolume;
    audio.loop = asource->isLoop;

    // A clip with isForceReplay restarts even while it is playing. Otherwise a playing clip is
    // left alone, a paused one goes on, and an idle one starts after its delay.
    if (asource->isForceReplay) {
        audio.Play();
    } else if (!asource->IsPlaying()) {
        if (asource->IsPause) {
            Resume(self, clipName);
        } else {
            audio.Play(asource->delay);
        }
    }
}

void SoundManageSystem::Pause(SoundManage& self, std::string_view clipName)
{
    if (const Handle<SoundData> data = GetAudioSource(self, clipName)) {
        data->IsPause = true;
        data->GetAudio().Pause();
    }
}

void SoundManageSystem::Resume(SoundManage& self, std::string_view clipName)
{
    if (const Handle<SoundData> data = GetAudioSource(self, clipName)) {
        data->IsPause = false;
        data->GetAudio().UnPause();
    }
}

void SoundManageSystem::PauseAllMusic(SoundManage& self)
{
    for (const auto& [name, data] : self.allClips[SoundType::Music]) {
        Pause(self, name);
    }
}

void SoundManageSystem::Stop(SoundManage& self, const std::string& clipName)
{
    // The handle is a copy, so it still reaches the object after the map entries are erased.
    // Clearing abSounds as well makes the next play of this name instantiate a new object.
    if (const Handle<SoundData> data = GetAudioSource(self, clipName)) {
        self.allClips[data->Sound].erase(clipName);
        self.m_clips.erase(clipName);
        self.abSounds.erase(clipName);
        data->Dispose();
    }
}

}
