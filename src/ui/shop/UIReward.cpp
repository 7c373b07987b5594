/*
 * Shows up to two reward cells, dice and coins, for the amounts in the window's payload. InitUI
 * binds the widgets and hides both cells; ShowRewards then fills and reveals those whose amount is
 * above zero.
 */
#include "ui/shop/UIReward.h"

#include "engine/ui/widgets/pictures/Loader.h"
#include "ui/shop/UIRewardHelper.h"
#include "ui/window/Counter.h"
#include "ui/window/UIContent.h"

namespace Orvo {

namespace {

constexpr float RaysScale = 0.5f;
constexpr glm::vec3 RaysShift{-32, -38, 0};
constexpr float CellSpread = 160;

void FillCell(Panel& cell, std::string amount, std::string_view picture, std::string_view icon)
{
    cell.visible = true;
    cell.Child<TextField>("txtNum").SetText(std::move(amount));
    cell.Child<Loader>("img_reward").SetUrl(UIContent::Url(picture));
    cell.Child<Loader>("icon").SetUrl(UIContent::Url(icon));
    // The effect may arrive after this function has returned, so its size and offset are set in
    // the callback.
    UIContent::ShowEffect(cell.Child<Holder>("effect"), "EffectEventBg", [](SceneObject& rays) {
        rays.localScale = glm::vec3(RaysScale);
        rays.localPosition += RaysShift;
    });
}

}

void UIRewardSystem::InitUI(UIReward& self)
{
    Panel& panel = self.BindPanel();
    self.btnCollect = panel.Child<Button>("btnCollect");
    self.btnCollect->SetTitle("COLLECT");
    self.btnCollect->SetOnClick(Closes(WindowId::UIReward));
    panel.Child<TextField>("txtTip").SetText("We have prepared an exciting\nreward package for you!");

    self.reward_1 = panel.Child<Panel>("reward_1");
    self.reward_2 = panel.Child<Panel>("reward_2");
    self.reward_1->visible = self.reward_2->visible = false;
    // The pointer form of any_cast gives null for an empty or foreign payload, and both cells then
    // stay hidden.
    if (const auto* reward = std::any_cast<RewardShowData>(&self.Payload())) {
        ShowRewards(self, reward->coin, reward->dice);
    }
}

void UIRewardSystem::ShowRewards(UIReward& self, int coin, int dice)
{
    if (dice > 0) {
        FillCell(*self.reward_1, std::to_string(dice), "dice4", "icon_dice_s");
    }
    if (coin > 0) {
        FillCell(*self.reward_2, FormatCount(coin), "coin4", "icon_cash_s");
    }
    // Two cells move 160 units each way from their layout positions, while a single one stays put.
    // The shift is relative, so a second call would add to it.
    if (dice > 0 && coin > 0) {
        self.reward_1->position.x -= CellSpread;
        self.reward_2->position.x += CellSpread;
    }
}

}
