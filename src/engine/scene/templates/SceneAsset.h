#pragma once

#include "engine/scene/templates/ObjectDescription.h"

namespace Orvo {

class AssetSource;

// The top-level objects of a scene.
struct SceneAsset {
    static constexpr std::string_view AssetType = "scene";
    static SceneAsset Read(const AssetSource& source);

    std::vector<ObjectDescription> objects;
};

}
