/*
 * Builds a sprite's description from its index entry, rejecting a size that is not positive and an
 * empty list of levels.
 */
#include "engine/assets/types/Sprite.h"

#include "engine/assets/AssetSource.h"

#include <algorithm>

namespace Orvo {

Sprite Sprite::Read(const AssetSource& source)
{
    const JsonNode entry = source.IndexEntry();
    Sprite sprite{.name = source.Name(), .size = entry["size"].As<glm::vec2>()};
    if (sprite.size.x <= 0 || sprite.size.y <= 0) {
        entry["size"].Fail("expected a size above zero");
    }
    // Optional members: without them the border stays zero and the sprite not opaque.
    entry.Read("border", sprite.border);
    entry.Read("opaque", sprite.opaque);
    for (const JsonNode& level : entry["levels"].Items()) {
        sprite.levels.push_back({level["scale"].As<float>(), source.File(level["file"])});
    }
    if (sprite.levels.empty()) {
        entry["levels"].Fail("expected at least one level");
    }
    // The index may list levels in any order: scales 2, 0.5, 1 become 0.5, 1, 2.
    std::ranges::sort(sprite.levels, {}, &Level::scale);
    return sprite;
}

}
