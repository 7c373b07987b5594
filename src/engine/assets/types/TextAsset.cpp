/*
 * Makes a text asset from the bytes its source gives.
 */
#include "engine/assets/types/TextAsset.h"

#include "engine/assets/AssetSource.h"

namespace Orvo {

TextAsset TextAsset::Read(const AssetSource& source)
{
    return {source.Bytes()};
}

}
