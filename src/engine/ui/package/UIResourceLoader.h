#pragma once

#include "engine/assets/Package.h"

#include <functional>
#include <string_view>

namespace Orvo {

enum class UIResourceType { Descriptor, Sprite, Sound };

// Gives the toolkit a file of a UI package: the descriptor (".bytes") as a TextAsset, an image (".png") as a
// Sprite, a sound (".wav") as an AudioClip. The loader's owner releases the handle.
using UIResourceLoader =
    std::function<AssetHandle(std::string_view name, std::string_view extension, UIResourceType type)>;

}
