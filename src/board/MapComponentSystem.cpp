/*
 * Lays the map nodes out as a ring and slides them under a fixed token. Awake binds the widgets
 * and starts InitMapNodes, which places the nodes from right to left after a pause. GotoMap lets
 * one move run at a time: coMoveSteps advances localMapId and slides mapRoot to the right through
 * TweenMoveXStep. TweenMoveEnd follows the layout and each move, carrying nodes from one end to
 * the other so that the strip does not run out.
 */
#include "board/MapComponentSystem.h"

#include "app/DataMgr.h"
#include "app/Saturate.h"
#include "app/Steps.h"
#include "app/config/Tables.h"
#include "app/record/UserDataSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Stage.h"
#include "engine/ui/widgets/pictures/Loader.h"
#include "ui/guide/UIGuideHelper.h"
#include "ui/window/UIContent.h"

#include <fmt/format.h>

#include <cmath>

namespace Orvo {

namespace {

// By then the window has been made full screen.
constexpr int64_t LayoutPauseMs = 50;
constexpr float SmallRightMargin = 612;
constexpr float BigRightMargin = 153;
constexpr float HalfNodeWidth = 108;
constexpr float TallIconLift = 36;

constexpr float FoldedScale = 0.3f;
constexpr float FoldSeconds = 0.5f;
constexpr int64_t FoldMs = 600;
constexpr int64_t ArrivedPauseMs = 500;
constexpr float StepSeconds = 0.2f;
constexpr float HopHeight = 15;
constexpr int64_t TweenMarginMs = 50;

// How far the strip reaches beyond the board. The left must cover the longest move.
constexpr float ReachLeft = 3000;
constexpr float ReachRight = 1000;

Widget& MakeNode(const MapNode& row)
{
    auto& node = *Engine::Get().Ui().CreateObjectFromUrl(UIContent::Url(row.map_item)).As<Panel>();

    if (row.map_item == "MapItem") {
        auto& background = node.Child<Loader>("bg");
        background.SetUrl(UIContent::Url(row.map_bg));
        background.position.x += row.offset_x;

        auto& icon = node.Child<Loader>("icon");
        icon.SetUrl(UIContent::Url(row.map_icon));
        icon.position.y -= row.map_icon == "icon_random" ? TallIconLift : 0;
        node.Child<Loader>("flag").SetUrl(UIContent::Url(row.map_flag));
    }

    if (UserData::Instance->IsGuiding && row.id == Tutorial::LandingNode) {
        auto& icon = node.Child<Loader>("icon");
        icon.SetUrl(UIContent::Url("icon_puzzle"));
        icon.position.y -= TallIconLift;
        node.SetOnClick(UIGuideHelper::CloseUIGuide);
    }
    return node;
}

Tween& Hop(Widget& token, float from, float to)
{
    return Tweens::Value(token, from, to, StepSeconds / 2,
                         [&token](double y) { token.offset.y = static_cast<float>(y); });
}

}

void MapComponentSystem::Awake(MapComponent& self, Handle<Panel> panel)
{
    self.mPanel = std::move(panel);
    // The panel's name decides the size. A big board starts invisible, and coMoveSteps shows it
    // just for a move.
    if (self.mPanel->name.find("Big") != std::string::npos) {
        self.eMapSize = EMapSize::Big;
        self.mPanel->alpha = 0;
    }
    self.mapRoot = self.mPanel->Child<Panel>("mapRoot");
    self.localImg = self.mPanel->Child("local");
    self.mMapNodeDict = &DataMgr::tables->TbMapNode.DataMap();
    // Not awaited, so mapList stays empty and the token unplaced until the layout pause is over.
    InitMapNodes(self).Coroutine();
}

OrvoTask<> MapComponentSystem::InitMapNodes(MapComponent& self)
{
    self.localMapId = 1;
    co_await Wait(LayoutPauseMs);

    self.mOffsetX =
        self.mapRoot->Size().x - (self.eMapSize == EMapSize::Big ? BigRightMargin : SmallRightMargin);
    // Puts the token's middle 108 left of the strip's right edge, which is the middle of node 1 if
    // that node is 216 wide.
    self.localImg->position.x = self.mOffsetX - self.localImg->Size().x / 2 - HalfNodeWidth;

    int64_t width = 0;
    for (const MapNode& row : DataMgr::tables->TbMapNode.DataList()) {
        // Added before placing, so that x is the node's left edge: widths of 216 and 200 give
        // mOffsetX - 216 and mOffsetX - 416, and the nodes touch.
        width += row.map_width;
        Widget& node = MakeNode(row);
        node.position = {self.mOffsetX - static_cast<float>(width), 0};
        self.mapRoot->AddChild(node);
        self.mapList.emplace_back(node);
    }
    self.mTotalWidth = Saturate(std::abs(width));
    TweenMoveEnd(self);
}

OrvoTask<> MapComponentSystem::GotoMap(MapComponent& self, int step)
{
    if (!self.IsMoving) {
        co_await coMoveSteps(self, step);
    }
}

const MapNode& MapComponentSystem::GetMapNodeByLocal(const MapComponent& self)
{
    const auto node = self.mMapNodeDict->find(self.localMapId);
    if (node == self.mMapNodeDict->end()) {
        throw KeyNotFoundException(fmt::format("tbmapnode has no node {}", self.localMapId));
    }
    return *node->second;
}

OrvoTask<> MapComponentSystem::coMoveSteps(MapComponent& self, int step)
{
    const bool isBig = self.eMapSize == EMapSize::Big;
    self.IsMoving = true;
    if (isBig) {
        self.mPanel->scale.y = FoldedScale;
        self.mPanel->TweenAlpha(1, FoldSeconds);
        self.mPanel->TweenScaleY(1, FoldSeconds);
    }
    // The small board waits too, so a move takes equally long on either. Four steps take 600 + 850
    // + 500 + 600 = 2550 ms.
    co_await Wait(FoldMs);

    // From the middle of one node to the middle of the next.
    float distance = 0;
    for (int i = 0; i < step; ++i) {
        distance += static_cast<float>(GetMapNodeByLocal(self).map_width) / 2;
        // Wraps after the last node: if LastId is 40, 40 % 40 + 1 gives 1. Going from a node 216
        // wide to one 300 wide adds 108 + 150 = 258 to the distance.
        self.localMapId = self.localMapId % MapNode::LastId + 1;
        distance += static_cast<float>(GetMapNodeByLocal(self).map_width) / 2;
    }
    co_await TweenMoveXStep(self, self.mapRoot->position.x + distance, static_cast<float>(step) * StepSeconds,
                            step);
    TweenMoveEnd(self);
    co_await Wait(ArrivedPauseMs);

    if (isBig) {
        self.mPanel->TweenAlpha(0, FoldSeconds);
        self.mPanel->TweenScaleY(FoldedScale, FoldSeconds);
    }
    co_await Wait(FoldMs);
    self.IsMoving = false;
}

OrvoTask<> MapComponentSystem::TweenMoveXStep(MapComponent& self, float posx, float duration, int step)
{
    Widget& token = *self.localImg;
    Sequence& hops = Tweens::NewSequence(token);
    for (int i = 0; i < step; ++i) {
        // Each half lasts 0.1 s, so the hops of four steps take 0.8 s, like the slide. Later hops
        // start from HopHeight, where the one before ended, and the last leaves the token there
        // until the reset below.
        hops.Append(Hop(token, i == 0 ? 0 : HopHeight, -HopHeight)).Append(Hop(token, -HopHeight, HopHeight));
    }
    const Handle<Tween> tweens[] = {hops, self.mapRoot->TweenX(posx, duration)};
    co_await Wait(std::llround(duration * 1000) + TweenMarginMs);

    // After a stalled frame the tweens are still to take their last step, which would undo what follows.
    for (const Handle<Tween>& tween : tweens) {
        if (tween) {
            tween->Kill();
        }
    }
    token.offset.y = 0;
    self.mapRoot->position.x = posx;
}

void MapComponentSystem::TweenMoveEnd(MapComponent& self)
{
    const auto lap = static_cast<float>(self.mTotalWidth);
    const float rootX = self.mapRoot->position.x;

    // The root jumps back a lap and the nodes forward, so that nothing moves on screen.
    const float shift = rootX > lap ? lap : 0;
    // With a lap of 8000, a root at 8300 goes to 300 while each node gains 8000. The tests below
    // still use the old rootX, so the nodes are shifted only after them.
    self.mapRoot->position.x -= shift;

    for (const Handle<Widget>& node : self.mapList) {
        float& x = node->position.x;
        if (rootX + x < -ReachLeft) {
            x += lap;
        }
        // Sees the x that the first test may have changed. With a lap of 8000 and a root 1000
        // wide, a node seen at -6500 goes to 1500 and stays, but one at -3500 goes to 4500, beyond
        // 2000, and comes straight back.
        if (rootX + x > self.mapRoot->Size().x + ReachRight) {
            x -= lap;
        }
        x += shift;
    }
}

}
