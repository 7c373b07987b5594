/*
 * Turns the items of the source's "objects" node into object descriptions, in order, using the
 * source's package.
 */
#include "engine/scene/templates/SceneAsset.h"

#include "engine/assets/Package.h"

namespace Orvo {

SceneAsset SceneAsset::Read(const AssetSource& source)
{
    SceneAsset scene;
    for (const JsonNode& object : source.Json()["objects"].Items()) {
        scene.objects.push_back(ObjectDescription::Read(object, source.Owner()));
    }
    return scene;
}

}
