/*
 * Carries events between the card table and the windows. Bets and player actions go to the scene's
 * CardTable and are awaited there, while the other handlers look up their window and pass the
 * values on. Cash and dice changes reach the gameplay window and also every open top bar, which
 * OpenTopBars collects. A missing table or closed window ends the work for that target without an
 * error.
 */
#include "ui/UIEventHandlers.h"

#include "app/Steps.h"
#include "table/CardTableSystem.h"
#include "ui/collection/UICollect.h"
#include "ui/gameplay/UIGamePlaySystem.h"
#include "ui/hall/UIHall.h"
#include "ui/shop/UIShop.h"

namespace Orvo {

namespace {

constexpr int64_t StandAt21PauseMs = 500;

// A step of the table that asked for it, so it never reaches one entered afterwards.
OrvoTask<> coStandAt21(CardTable& table)
{
    co_await Wait(StandAt21PauseMs);
    co_await CardTableSystem::coPlayerStand(table);
}

// Null when the window is closed, which OpenTopBars relies on to filter its list.
template <typename View>
Ref<TopUserComponent> TopBarOf()
{
    const Ref<View> view = OpenWindow<View>();
    return view ? view->mTopUserComponent : nullptr;
}

std::vector<Ref<TopUserComponent>> OpenTopBars()
{
    std::vector bars{TopBarOf<UIHall>(), TopBarOf<UIShop>(), TopBarOf<UICollect>()};
    // Drops the bars of closed windows, so callers can dereference each entry unchecked.
    std::erase_if(bars, [](const auto& bar) { return !bar; });
    return bars;
}

}

OrvoTask<> PlayerBetChip::Run(Scene& scene, UIEvent::PlayerBetChip a)
{
    const Ref<CardTable> table = scene.GetComponent<CardTable>();
    // Without a table in the scene the bet goes nowhere, although its cash has already been taken.
    if (!table) {
        co_return;
    }
    if (a.IsSplit) {
        co_await CardTableSystem::PlayerBetChipSplit(*table, a.chips);
    } else {
        co_await CardTableSystem::PlayerBetChip(*table, a.chips);
    }
}

OrvoTask<> PlayerActionSend::Run(Scene& scene, UIEvent::PlayerActionSend a)
{
    const Ref<CardTable> table = scene.GetComponent<CardTable>();
    if (!table) {
        co_return;
    }
    switch (a.playerAction) {
    case EPlayerAction::Surrender:
        co_await CardTableSystem::coPlayerSurrender(*table);
        break;
    case EPlayerAction::Double:
        co_await CardTableSystem::coPlayerDouble(*table);
        break;
    case EPlayerAction::Hit:
        co_await CardTableSystem::coPlayerHitCard(*table);
        break;
    case EPlayerAction::Stand:
        co_await CardTableSystem::coPlayerStand(*table);
        break;
    case EPlayerAction::BuyInsure:
        co_await CardTableSystem::coPlayerBuyInsurance(*table, true, a.insurance);
        break;
    case EPlayerAction::CancelBuyInsure:
        co_await CardTableSystem::coPlayerBuyInsurance(*table, false, 0);
        break;
    case EPlayerAction::None:
    // A split is not played from here: its stake arrives as a PlayerBetChip event with IsSplit
    // set, and that handler starts it.
    case EPlayerAction::Split:
        break;
    }
}

OrvoTask<> ShowBetPanel::Run(Scene& /*scene*/, UIEvent::ShowBetPanel /*a*/)
{
    if (const auto window = OpenWindow<UIGamePlay>()) {
        UIGamePlaySystem::ShowBetPanel(*window);
    }
    co_return;
}

OrvoTask<> ShowHideGameBtnsPanel::Run(Scene& /*scene*/, UIEvent::ShowHideGameBtnsPanel a)
{
    const auto window = OpenWindow<UIGamePlay>();
    if (!window) {
        co_return;
    }
    // Tested before IsShow, so a total of 21 leads to a stand whatever the flags say. A plain
    // request to hide carries a total of 0 and ends in the last branch.
    if (a.HandTotalValue == BestTotal) {
        // The buttons go before the pause of half a second, so that the player cannot choose
        // another action while the stand is pending.
        UIGamePlaySystem::HideGameBtnsPanel(*window);
        co_await coStandAt21(*CardTable::Instance);
    } else if (a.IsShow) {
        UIGamePlaySystem::ShowGameBtnsPanel(*window, a.IsUseDouble, a.IsUseSplit);
    } else {
        UIGamePlaySystem::HideGameBtnsPanel(*window);
    }
}

OrvoTask<> ShowHideBuyInsured::Run(Scene& /*scene*/, UIEvent::ShowHideBuyInsured a)
{
    // Only opens the panel; an event with IsShow false changes nothing.
    if (const auto window = OpenWindow<UIGamePlay>(); window && a.IsShow) {
        UIGamePlaySystem::ShowInsuredPanel(*window, a.BuyInsuredChipNum);
    }
    co_return;
}

OrvoTask<> ShowHideBetTotalAmount::Run(Scene& /*scene*/, UIEvent::ShowHideBetTotalAmount /*a*/)
{
    co_return;
}

OrvoTask<> RefreshCashChange::Run(Scene& /*scene*/, UIEvent::RefreshCashChange a)
{
    if (const auto window = OpenWindow<UIGamePlay>()) {
        UIGamePlaySystem::TweenToMyCash(*window, a.Start, a.End);
    }
    for (const auto& bar : OpenTopBars()) {
        TopUserComponentSystem::TweenToCash(*bar, a.Start, a.End);
    }
    co_return;
}

OrvoTask<> RefreshUITopDiceChange::Run(Scene& /*scene*/, UIEvent::RefreshUITopDiceChange a)
{
    if (const auto window = OpenWindow<UIGamePlay>()) {
        // The gameplay window gets no range and refreshes itself, unlike the top bars, which count
        // from Start to End.
        UIGamePlaySystem::RefreshDice(*window);
    }
    for (const auto& bar : OpenTopBars()) {
        TopUserComponentSystem::TweenToDice(*bar, a.Start, a.End);
    }
    co_return;
}

OrvoTask<> RefreshDiceProgressChange::Run(Scene& /*scene*/, UIEvent::RefreshDiceProgressChange a)
{
    if (const auto window = OpenWindow<UIGamePlay>()) {
        // Awaited, so this handler ends only when the window's progress step has ended.
        co_await UIGamePlaySystem::coAddDiceProgress(*window, a.num);
    }
}

OrvoTask<> FirstPaySuccess::Run(Scene& /*scene*/, UIEvent::FirstPaySuccess /*a*/)
{
    if (const auto hall = OpenWindow<UIHall>()) {
        hall->btnFirstPay->visible = false;
    }
    // Runs whether or not the hall is open, and CloseUI ignores a window that is not shown.
    UIManageSystem::CloseUI(*UIManage::Instance, WindowId::UIFirstPay);
    co_return;
}

}
