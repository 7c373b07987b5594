#pragma once

#include "app/sound/SoundData.h"
#include "core/entity/Entity.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace Orvo {

namespace SoundNames {
inline constexpr std::string_view bg_music = "背景音效";
}

// The game's music and sounds, one instance of each by name, and the two mute settings. A component of
// the client scene.
class SoundManage : public Entity, public IAwake<> {
public:
    using Clips = std::map<std::string, Handle<SoundData>, std::less<>>;

    static inline Ref<SoundManage> Instance;
    static constexpr std::string_view PlayerPrefsMusicMute = "BlackJackMusicMute";
    static constexpr std::string_view PlayerPrefsSoundMute = "BlackJackSoundMute";

    Handle<SceneObject> soundRoot;
    float SoundVolume = 1;
    bool MusicMute = false;
    bool SoundMute = false;
    // What has been played, whole and by type.
    Clips m_clips;
    std::map<SoundType, Clips> allClips{{SoundType::Music, {}}, {SoundType::Sound, {}}};
    // What has been instantiated.
    Clips abSounds;
    // Guards registration in m_clips and allClips.
    std::recursive_mutex clipsLock;
};

}
