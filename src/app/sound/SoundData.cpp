/*
 * Reads a sound's play settings from JSON, picks up the audio source on the same object, and
 * destroys that whole object on disposal.
 */
#include "app/sound/SoundData.h"

#include "engine/assets/JsonNode.h"
#include "engine/scene/SceneObject.h"

namespace Orvo {

void SoundData::Configure(const JsonNode& settings)
{
    settings.Read("isForceReplay", isForceReplay);
    settings.Read("isLoop", isLoop);
    settings.Read("volume", volume);
    settings.Read("delay", delay);
}

void SoundData::Awake()
{
    audio = Owner().Get<AudioSource>();
}

void SoundData::Dispose()
{
    Owner().Destroy();
}

}
