#pragma once

#include "board/PuzzleComponent.h"

#include <string>

namespace Orvo {

namespace PuzzleComponentSystem {

void Init(PuzzleComponent& self, SceneObject& obj, const PuzzleConfig& cfg);
void ChangeConfig(PuzzleComponent& self, const PuzzleConfig& cfg);
// Redraws from the player record.
void RefreshUI(PuzzleComponent& self);
void LoadPieceItem(PuzzleComponent& self, int atlasId, SpriteRenderer& piece);

// The address of a piece's sprite.
[[nodiscard]] std::string PieceAddress(int atlasId);

}

}
