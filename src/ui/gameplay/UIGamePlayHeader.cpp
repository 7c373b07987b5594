/*
 * Fills the header with the pictures being collected and the count of pieces found. Slot i,
 * puzzleComs[i] and the i-th id from PicturesToShow belong together, and the functions here rely
 * on that order. InitPuzzleHeader has to run first, as it finds the panel and the text and creates
 * the components. Afterwards RefreshPuzzleComponent redraws the same pictures, while
 * ChangePuzzleComponent gives the existing components new ones.
 */
#include "app/DataMgr.h"
#include "app/config/Tables.h"
#include "app/record/UserDataSystem.h"
#include "board/PuzzleComponentSystem.h"
#include "ui/gameplay/UIGamePlaySystem.h"
#include "ui/window/UIContent.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

// Indexes count from 0 and the names from 1, so index 0 is puzzle_1.
Panel& Slot(UIGamePlay& self, size_t index)
{
    return self.topHeaderPanel->Child<Panel>(fmt::format("puzzle_{}", index + 1));
}

// The current group without the pictures that the table does not know, which a stored record may name.
std::vector<int> PicturesToShow()
{
    std::vector<int> ids = UserDataSystem::GetCollectingTask(*UserData::Instance);
    // Every id passed on to TbPuzzleConfig.Get in this file comes through here, so it has a row.
    std::erase_if(ids, [](int id) { return DataMgr::tables->TbPuzzleConfig.GetOrDefault(id) == nullptr; });
    return ids;
}

void ShowPieceCount(UIGamePlay& self)
{
    self.txtDebris->SetText(fmt::format("{}/27", UserDataSystem::GetCollectTotalNum(*UserData::Instance)));
}

}

void UIGamePlaySystem::InitPuzzleHeader(UIGamePlay& self)
{
    self.topHeaderPanel = self.mPanel->Child<Panel>("topHeaderPanel");
    self.topHeaderPanel->SetSize(self.topHeaderPanel->Size() + glm::vec2{0, UIContent::TallScreenInset()});
    self.txtDebris = self.topHeaderPanel->Child<TextField>("txtDebris");
    ShowPieceCount(self);

    const Ref<const Prefab> prefab = UIContent::LoadEffect("ItemPuzzle");
    const std::vector<int> ids = PicturesToShow();
    for (size_t i = 0; i < UserInfo::GroupSize; ++i) {
        Panel& slot = Slot(self, i);
        // With two ids, slots 0 and 1 get a picture and the others are hidden.
        slot.visible = i < ids.size();
        if (slot.visible) {
            InitPuzzleComponent(self, slot, prefab, ids[i]);
        }
    }
}

void UIGamePlaySystem::InitPuzzleComponent(UIGamePlay& self, Panel& slot, const Ref<const Prefab>& prefab,
                                           int id)
{
    SceneObject& picture = SceneObject::Instantiate(prefab);
    slot.Child<Holder>("holder").SetContent(picture);
    PuzzleComponent& puzzle = self.puzzleComs.emplace_back(id, PuzzleComponent{}).second;
    PuzzleComponentSystem::Init(puzzle, picture, DataMgr::tables->TbPuzzleConfig.Get(id));
}

void UIGamePlaySystem::RefreshPuzzleComponent(UIGamePlay& self)
{
    ShowPieceCount(self);
    for (auto& [id, puzzle] : self.puzzleComs) {
        PuzzleComponentSystem::RefreshUI(puzzle);
    }
}

void UIGamePlaySystem::ChangePuzzleComponent(UIGamePlay& self)
{
    const std::vector<int> ids = PicturesToShow();
    while (self.puzzleComs.size() > ids.size()) {
        self.puzzleComs.pop_back();
        // After the pop the size is the index of the slot just vacated: going from 3 to 2 hides
        // index 2, which is puzzle_3.
        Slot(self, self.puzzleComs.size()).visible = false;
    }
    // There are now no more components than ids, so ids[i] stays in range.
    for (size_t i = 0; i < self.puzzleComs.size(); ++i) {
        PuzzleComponentSystem::ChangeConfig(self.puzzleComs[i].second,
                                            DataMgr::tables->TbPuzzleConfig.Get(ids[i]));
    }
    ShowPieceCount(self);
}

}
