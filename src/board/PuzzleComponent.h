#pragma once

#include "app/record/UserInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/renderers/SpriteRenderer.h"

#include <array>

namespace Orvo {

struct PuzzleConfig;

// Shows the player's progress on one picture in an instance of the template "ItemPuzzle". A plain object
// that keeps no progress of its own; the instance belongs to the holder that shows it.
struct PuzzleComponent {
    const PuzzleConfig* config = nullptr;
    Handle<SceneObject> objRoot;
    // The looks of an unfinished and of a finished picture.
    Material cutMaterial = Material::Silhouette;
    Material fullMaterial = Material::Plain;
    Handle<SpriteRenderer> bg;
    Handle<SpriteRenderer> bg_full;
    Handle<SpriteRenderer> full;
    std::array<Handle<SpriteRenderer>, AtlasInfo::PieceCount> pieces;
};

}
