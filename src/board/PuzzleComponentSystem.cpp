/*
 * Draws one picture's progress onto the renderers of a template instance. Init must come first: it
 * finds the renderers and keeps two materials, then ChangeConfig sets the picture and RefreshUI
 * draws it from the player record. Later changes to the record show only after another RefreshUI.
 */
#include "board/PuzzleComponentSystem.h"

#include "app/DataMgr.h"
#include "app/config/ConfigRows.h"
#include "app/record/UserDataSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvo {

void PuzzleComponentSystem::Init(PuzzleComponent& self, SceneObject& obj, const PuzzleConfig& cfg)
{
    self.objRoot = obj;
    self.bg = obj.Child("bg").Get<SpriteRenderer>();
    self.bg_full = obj.Child("bg_full").Get<SpriteRenderer>();
    self.full = obj.Child("full").Get<SpriteRenderer>();
    // The instance supplies both looks, and they must be read before RefreshUI overwrites the
    // material of full.
    self.cutMaterial = self.full->material;
    self.fullMaterial = self.bg->material;
    for (int k = 1; k <= AtlasInfo::PieceCount; ++k) {
        self.pieces[k - 1] = obj.Child(fmt::format("piece{}", k)).Get<SpriteRenderer>();
    }
    ChangeConfig(self, cfg);
}

void PuzzleComponentSystem::ChangeConfig(PuzzleComponent& self, const PuzzleConfig& cfg)
{
    self.config = &cfg;
    RefreshUI(self);
}

void PuzzleComponentSystem::RefreshUI(PuzzleComponent& self)
{
    UserData& user = *UserData::Instance;
    const int id = self.config->id;
    const bool complete = UserDataSystem::IsCollectFullById(user, id);

    self.full->sprite =
        DataMgr::LoadGameObject<Sprite>(fmt::format("Assets/Art/Puzzle/Puzzle{0}/full_{0}", id));
    self.full->material = complete ? self.fullMaterial : self.cutMaterial;
    self.bg_full->Owner().SetActive(complete);

    // Null for a finished picture, which hides the separate pieces below, as full then shows the
    // whole.
    const AtlasInfo* info = complete ? nullptr : UserDataSystem::GetAtlasInfoById(user, id);
    for (int k = 1; k <= AtlasInfo::PieceCount; ++k) {
        SpriteRenderer& piece = *self.pieces[k - 1];
        // Piece ids are the picture's id plus k, so piece 3 of picture 100 is 103. The sum is made
        // in 64 bits and cannot overflow int.
        if (info != nullptr && std::ranges::count(info->collectAtlas, int64_t{id} + k) != 0) {
            LoadPieceItem(self, id + k, piece);
        } else {
            piece.Owner().SetActive(false);
        }
    }
}

void PuzzleComponentSystem::LoadPieceItem(PuzzleComponent& /*self*/, int atlasId, SpriteRenderer& piece)
{
    piece.Owner().SetActive(true);
    piece.sprite = DataMgr::LoadGameObject<Sprite>(PieceAddress(atlasId));
}

std::string PuzzleComponentSystem::PieceAddress(int atlasId)
{
    return fmt::format("Assets/Art/Puzzle/Puzzle{}/piece_{}", AtlasInfo::PictureOf(atlasId), atlasId);
}

}
