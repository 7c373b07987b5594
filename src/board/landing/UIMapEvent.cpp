/*
 * Plays one effect for a landing, waits two seconds, then closes the window and opens the one that
 * fits the node's item. InitUI starts this as a coroutine and returns at once, so the sequence
 * runs on by itself.
 */
#include "board/landing/UIMapEvent.h"

#include "app/Steps.h"
#include "app/record/UserDataSystem.h"
#include "ui/guide/UIGuideHelper.h"
#include "ui/window/UIContent.h"

namespace Orvo {

namespace {

constexpr int64_t EffectMs = 2000;

std::string_view EffectOf(const MapNode& node)
{
    if (UserData::Instance->IsGuiding || node.map_event == "event_amazing") {
        return "EffectAmazing";
    }
    return node.map_event == "event_mystery" ? "EffectMystery" : "EffectPunish";
}

}

void UIMapEventSystem::InitUI(UIMapEvent& self)
{
    self.BindPanel();
    coPlayEnd(self, std::any_cast<MapNode>(self.Payload())).Coroutine();
}

// The node is taken by value because the coroutine still reads it after InitUI has returned.
OrvoTask<> UIMapEventSystem::coPlayEnd(UIMapEvent& self, MapNode node)
{
    UIContent::ShowEffect(self.mPanel->Child<Holder>("effect"), EffectOf(node));
    co_await Wait(EffectMs);

    UIManage& windows = *UIManage::Instance;
    const UserData& user = *UserData::Instance;
    UIManageSystem::CloseUI(windows, WindowId::UIMapEvent);

    if (node.item_id == MapNode::CoinItem) {
        UIManageSystem::ShowUI(windows, WindowId::UIMapCoin, {node});
    } else if (node.item_id == MapNode::PuzzleItem &&
               (node.item_value >= 0 || UserDataSystem::LostRandomAtlas(user) != 0)) {
        UIManageSystem::ShowUI(windows, WindowId::UIMapAtlas, {node});
    }

    if (user.IsGuiding) {
        UIGuideHelper::ShowUIGuide();
    }
}

}
