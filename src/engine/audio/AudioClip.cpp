/*
 * Describes a clip, including the length by which the mixer ends it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetSource.h"

namespace Orvo {

AudioClip AudioClip::Read(const AssetSource& source)
{
    return {source.Name(), source.File(), source.IndexEntry()["seconds"].As<double>()};
}

}
