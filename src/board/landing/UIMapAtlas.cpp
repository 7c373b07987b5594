/*
 * Runs the window that gives the player a puzzle piece or takes one away. InitUI binds the
 * widgets, picks a random piece, changes the player record at once and then shows the result, so
 * closing the window decides nothing. ShowCollect and ShowLoseCollect differ in text and effect
 * and share ShowList, which draws the picture's collected pieces from the record as already
 * changed.
 */
#include "board/landing/UIMapAtlas.h"

#include "app/DataMgr.h"
#include "app/Steps.h"
#include "app/config/ConfigRows.h"
#include "app/record/UserDataSystem.h"
#include "board/PuzzleComponentSystem.h"
#include "ui/UIEvent.h"
#include "ui/window/Counter.h"
#include "ui/window/UIContent.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

constexpr glm::vec3 PiecePlace{267, -328, 0};
constexpr float PieceScale = 100;

void Report(UIMapAtlas& self)
{
    // Published before the window closes, because the call still needs self.
    Publish(self, UIEvent::RefreshPuzzleComponent{});
    UIManageSystem::CloseUI(*UIManage::Instance, WindowId::UIMapAtlas);
}

void Announce(UIMapAtlas& self, std::string tip, std::string buttonTitle)
{
    self.txtTip->SetText(std::move(tip));
    self.btnMid->SetTitle(std::move(buttonTitle));
    // Replaces the plain closing handler from InitUI, so the refresh event is sent only when a
    // piece has changed hands.
    self.btnMid->SetOnClick(Calls(Report, self));
}

void PlacePiece(SceneObject& effect, SceneObject& piece, int atlasId)
{
    effect.localPosition = PiecePlace;
    effect.localScale = glm::vec3(PieceScale);
    piece.Get<SpriteRenderer>().sprite =
        DataMgr::LoadGameObject<Sprite>(PuzzleComponentSystem::PieceAddress(atlasId));
}

}

void UIMapAtlasSystem::InitUI(UIMapAtlas& self)
{
    UserData& user = *UserData::Instance;
    Panel& panel = self.BindPanel();
    self.listView = panel.Child<ListView>("list");
    self.txtNum = panel.Child<Panel>("scorePanel").Child<TextField>("txtNum");
    self.txtNum->SetText(FormatCount(UserDataSystem::GetCash(user)));
    self.txtTip = panel.Child<TextField>("txtTip");
    self.txtCollect = panel.Child<TextField>("txtCollect");
    self.txtCollect->SetText("COLLECT 0/9");
    self.btnMid = panel.Child<Button>("btnMid");
    self.btnMid->SetOnClick(Closes(WindowId::UIMapAtlas));
    panel.Child("btnTake").visible = panel.Child("btnPay").visible = false;
    self.mLoader = panel.Child<Loader>("loader");

    // The payload must hold a MapNode, or the cast throws. An item_value below 1 costs a piece and
    // any other wins one. When the random pick returns 0, the record stays untouched and the
    // window keeps its default text and closing button.
    if (std::any_cast<const MapNode&>(self.Payload()).item_value < 1) {
        if (const int piece = UserDataSystem::LostRandomAtlas(user); piece != 0) {
            UserDataSystem::LostPuzzle(user, piece);
            ShowLoseCollect(self, piece);
        }
    } else if (const int piece = UserDataSystem::DropRandomAtlas(user); piece != 0) {
        UserDataSystem::DropPuzzle(user, piece);
        ShowCollect(self, piece);
    }
}

void UIMapAtlasSystem::ShowCollect(UIMapAtlas& self, int atlasId)
{
    Announce(self, "Congratulations on collecting one!", "COLLECT");
    // Here the sprite belongs on the effect's child "puzzle", whereas the dissolving effect
    // carries the sprite renderer on its own root.
    UIContent::ShowEffect(
        self.mPanel->Child<Holder>("effect"), "PuzzleEdgeAppear",
        [atlasId](SceneObject& effect) { PlacePiece(effect, effect.Child("puzzle"), atlasId); });
    ShowList(self, atlasId);
}

void UIMapAtlasSystem::ShowLoseCollect(UIMapAtlas& self, int atlasId)
{
    Announce(self, "I'm sorry you drew a penalty card\nand lost a picture fragment...", "RETURN");
    SceneObject& effect = SceneObject::Instantiate(UIContent::LoadEffect("PuzzleEdgeDissolve"));
    self.mPanel->Child<Holder>("effect").SetContent(effect);
    PlacePiece(effect, effect, atlasId);
    ShowList(self, atlasId);
}

void UIMapAtlasSystem::ShowList(UIMapAtlas& self, int id)
{
    const AtlasInfo* info = UserDataSystem::GetAtlasInfoById(*UserData::Instance, AtlasInfo::PictureOf(id));
    // With no entry for the picture, the count keeps the "COLLECT 0/9" from InitUI and the list is
    // not filled.
    if (info == nullptr) {
        return;
    }
    self.txtCollect->SetText(fmt::format("COLLECT {}/9", info->collectAtlas.size()));

    self.listView->itemRenderer = [&self](int index, Panel& cell) { RenderListItem(self, index, cell); };
    self.listView->RemoveChildrenToPool();
    // The list gets PieceCount cells whatever has been collected: with four pieces, the first four
    // cells carry their ids and the rest carry 0. Cells follow the order of collectAtlas, not the
    // place of a piece in the picture.
    for (size_t i = 0; i < AtlasInfo::PieceCount; ++i) {
        self.listView->AddItemFromPool(i < info->collectAtlas.size() ? info->collectAtlas[i] : 0);
    }
}

void UIMapAtlasSystem::RenderListItem(UIMapAtlas& /*self*/, int /*index*/, Panel& cell)
{
    const int piece = std::any_cast<int>(cell.data);
    // Zero marks a place without a piece, and its cell keeps the background that is hidden for the
    // others.
    if (piece == 0) {
        return;
    }
    cell.Child("bg").visible = false;
    auto& loader = cell.Child<Loader>("loader");
    DataMgr::LoadGameObject<Sprite>(
        PuzzleComponentSystem::PieceAddress(piece), loader,
        [&loader](Ref<const Sprite> sprite) { loader.SetSprite(std::move(sprite)); });
}

}
