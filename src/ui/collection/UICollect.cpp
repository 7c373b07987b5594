/*
 * Fills the collection's list from the puzzle table and opens the preview of a tapped picture.
 * InitUI prepares the list and the prefab, then ShowList adds one item for each listed row, and
 * RenderListItem turns that row into a picture.
 */
#include "ui/collection/UICollect.h"

#include "app/DataMgr.h"
#include "app/config/Tables.h"
#include "app/record/UserDataSystem.h"
#include "board/PuzzleComponentSystem.h"
#include "ui/guide/UIGuideHelper.h"
#include "ui/window/UIContent.h"

namespace Orvo {

namespace {

constexpr int LastListedPicture = 10150;
constexpr float TallScreenLift = 12;

void Preview(int pictureId)
{
    // A tap on an incomplete picture does nothing. The id travels as an int payload, the type that
    // UIViewImage casts it to.
    if (UserDataSystem::IsCollectFullById(*UserData::Instance, pictureId)) {
        UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UIViewImage, {pictureId});
        UIGuideHelper::CloseUIGuideAt(GuideStep::ChoosePicture);
    }
}

}

void UICollectSystem::InitUI(UICollect& self)
{
    Panel& panel = self.BindPanel();
    self.AddBars();

    self.listView = panel.Child<Panel>("list").Child<ListView>("list");
    if (Engine::Get().GetScreen().IsTall()) {
        self.listView->SetSize(self.listView->Size() - glm::vec2{0, UIContent::TallScreenInset()});
        self.listView->position.y -= TallScreenLift;
    }
    // The tutorial's picture has to stay under the guide's hole.
    self.listView->scrollLocked = UserData::Instance->IsGuiding;

    // Loaded before ShowList, because RenderListItem instantiates it.
    self.ItemPuzzlePrefab = UIContent::LoadEffect("ItemPuzzle");
    ShowList(self);
}

void UICollectSystem::ShowList(UICollect& self)
{
    self.listView->itemRenderer = [&self](int index, Panel& item) { RenderListItem(self, index, item); };
    // Emptying the list first lets ShowList run again without doubling the items.
    self.listView->RemoveChildrenToPool();
    for (const PuzzleConfig& row : DataMgr::tables->TbPuzzleConfig.DataList()) {
        // The limit is inclusive: 10150 is listed and 10151 is not.
        if (row.id <= LastListedPicture) {
            self.listView->AddItemFromPool(&row);
        }
    }
}

void UICollectSystem::RenderListItem(UICollect& self, int /*index*/, Panel& obj)
{
    // The cast must name exactly the pointer type that ShowList stored, or std::any_cast returns
    // no row and throws.
    const PuzzleConfig& row = *std::any_cast<const PuzzleConfig*>(obj.data);
    SceneObject& picture = SceneObject::Instantiate(self.ItemPuzzlePrefab);
    obj.Child<Holder>("holder").SetContent(picture);

    PuzzleComponent puzzle;
    PuzzleComponentSystem::Init(puzzle, picture, row);
    obj.SetOnClick([id = row.id] { Preview(id); });
}

}
