/*
 * Runs the dice button, the roll with its board move, and the bar of points that earn more dice. A
 * tap enters coRandomDice, which takes a cast from the record, then coTweenDice animates two dice
 * and hands their sum to coGotoMap. The bar has its own path: coAddDiceProgress cuts the pending
 * points into runs, and each is tweened before it is credited. Load3DTouzi must have delivered the
 * dice before a tap does anything.
 */
#include "app/Steps.h"
#include "app/config/ConfigRows.h"
#include "app/record/UserDataSystem.h"
#include "app/sound/SoundManageSystem.h"
#include "board/MapComponentSystem.h"
#include "core/random/RandomGenerator.h"
#include "engine/scene/attachments/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/pictures/Image.h"
#include "ui/gameplay/UIGamePlaySystem.h"
#include "ui/guide/UIGuideHelper.h"
#include "ui/window/UIContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Orvo {

namespace {

constexpr glm::vec3 DicePlace{0, -200, -1000};
constexpr glm::vec3 DieScale{200, 200, 200};
constexpr glm::vec3 FirstDieRotation{-45, 65, -40};
constexpr glm::vec3 SecondDieRotation{-45, 50, -50};
constexpr int DieFaces = 6;
constexpr int64_t RollMs = 2000;
constexpr int64_t AfterMoveMs = 100;

constexpr int64_t BarMsPerPoint = 20;

Image& ProgressBar(UIGamePlay& self)
{
    return self.btnDice->Child<Image>("bar");
}

// Rounding down moves the bar in whole points: a tween value of 3.7 fills it as 3 does.
float FillAt(double points)
{
    return static_cast<float>(std::floor(points) / UserInfo::PointsPerDie);
}

SceneObject& PoseDie(SceneObject& die, glm::vec3 rotation)
{
    die.localScale = DieScale;
    die.SetLocalRotation(rotation);
    return die;
}

int Roll(SceneObject& die)
{
    // A number is drawn in the tutorial too, then replaced by the fixed value. The result also
    // picks the clip, so a 4 plays dice_roll_4.
    const int drawn = RandomGenerator::RandomNumber(1, DieFaces + 1);
    const int value = UserData::Instance->IsGuiding ? Tutorial::DieValue : drawn;
    die.Get<Animator>().Play(fmt::format("dice_roll_{}", value));
    return value;
}

}

void UIGamePlaySystem::Load3DTouzi(UIGamePlay& self)
{
    UIContent::ShowEffect(self.mPanel->Child<Holder>("touzi"), "TouZi2", [&self](SceneObject& dice) {
        dice.localPosition = DicePlace;
        dice.SetActive(false);
        self.objDice1 = PoseDie(dice.ChildAt(0), FirstDieRotation);
        self.objDice2 = PoseDie(dice.ChildAt(1), SecondDieRotation);
        // Set after both dice, because coRandomDice takes a filled diceRoot to mean that all three
        // handles are ready.
        self.diceRoot = dice;
    });
}

void UIGamePlaySystem::RefreshDice(UIGamePlay& self)
{
    const UserInfo& info = UserData::Instance->userInfo;
    self.btnDice->SetTitle(std::to_string(info.dice));
    ProgressBar(self).fillAmount = FillAt(info.dice_prog);
}

OrvoTask<> UIGamePlaySystem::coAddDiceProgress(UIGamePlay& self, int num)
{
    // Read before the new points are added, or the first call would take its own points for a run
    // under way. A negative num adds nothing.
    const bool isUnderWay = self.pendingProgress > 0;
    self.pendingProgress += std::max(num, 0);
    if (isUnderWay) {
        co_return;
    }

    UserData& user = *UserData::Instance;
    while (self.pendingProgress > 0) {
        // A run ends at the full bar at the latest. Points beyond that wait for the next pass,
        // which starts from the progress then on record.
        const int start = std::clamp(user.userInfo.dice_prog, 0, UserInfo::PointsPerDie);
        const int points =
            static_cast<int>(std::min<int64_t>(self.pendingProgress, UserInfo::PointsPerDie - start));
        co_await TweenToDiceProg(self, start, start + points);

        // Taken off only after the tween, with no wait before the credit, so Destroy can credit
        // what is left without counting a point twice.
        self.pendingProgress -= points;
        UserDataSystem::CreditDiceProgress(user, points);
        RefreshDice(self);
    }
}

OrvoTask<> UIGamePlaySystem::TweenToDiceProg(UIGamePlay& self, int start, int end)
{
    // Three points take 60 ms. The wait below lasts as long as the tween, since the tween itself
    // is not awaited.
    const int64_t milliseconds = (end - start) * BarMsPerPoint;
    Image& bar = ProgressBar(self);
    Tweens::Value(bar, start, end, static_cast<float>(milliseconds) / 1000,
                  [&bar](double points) { bar.fillAmount = FillAt(points); })
        .SetEase(Ease::Linear)
        .OnComplete([&bar, end] { bar.fillAmount = FillAt(end % UserInfo::PointsPerDie); });
    co_await Wait(milliseconds);
}

OrvoTask<> UIGamePlaySystem::coRandomDice(UIGamePlay& self)
{
    // A tap during a roll costs nothing, as this comes before the cast is taken.
    if (self.IsPlayingDice || !self.diceRoot) {
        co_return;
    }
    if (!UserDataSystem::CastDice(*UserData::Instance)) {
        GotoShop(self);
        co_return;
    }
    // Closing the guide advances the tutorial, so it has to happen before coTweenDice opens the
    // guide again for the next step.
    UIGuideHelper::CloseUIGuideAt(GuideStep::RollDice);
    RefreshDice(self);

    self.IsPlayingDice = true;
    co_await coTweenDice(self);
    co_await Wait(AfterMoveMs);
    self.IsPlayingDice = false;
}

OrvoTask<> UIGamePlaySystem::coTweenDice(UIGamePlay& self)
{
    SoundManageSystem::PlayClip(*SoundManage::Instance, "roll_dice");
    self.diceRoot->SetActive(true);
    const int first = Roll(*self.objDice1);
    const int second = Roll(*self.objDice2);
    co_await Wait(RollMs);

    // The tutorial moves the boards itself, a step later.
    if (UserData::Instance->IsGuiding) {
        UIGuideHelper::ShowUIGuide();
    } else {
        co_await coGotoMap(self, first + second);
    }
}

OrvoTask<> UIGamePlaySystem::coGotoMap(UIGamePlay& self, int step)
{
    self.diceRoot->SetActive(false);
    // Both boards move by the same step at once. Only the big one is awaited, and the node is read
    // from it after it has arrived.
    MapComponentSystem::GotoMap(*self.mMapComponent, step).Coroutine();
    co_await MapComponentSystem::GotoMap(*self.mMapBigComponent, step);

    const MapNode& node = MapComponentSystem::GetMapNodeByLocal(*self.mMapBigComponent);
    if (node.item_id != 0) {
        UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UIMapEvent, {node});
    }
    UIGuideHelper::ShowUIGuideAt(GuideStep::TapNode);
}

}
