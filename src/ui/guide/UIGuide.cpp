#include "ui/guide/UIGuide.h"

#include "app/DataMgr.h"
#include "app/config/Tables.h"
#include "app/record/UserDataSystem.h"
#include "core/time/TimerComponent.h"
#include "ui/guide/UIGuideHelper.h"
#include "ui/window/UIContent.h"

#include <fmt/format.h>

namespace Orvo {

namespace {
constexpr glm::vec2 OffScreen{-5000, 0};
constexpr float SecondsPerCharacter = 0.03f;
}

void UIGuideSystem::InitUI(UIGuide& self)
{
    Panel& panel = self.BindPanel();
    panel.Child("bg").SetOnClick(Calls(OnClickBg, self));
    self.mask = panel.Child("mask");
    self.tipCom = panel.Child<Panel>("guide_tip");
    self.npc = self.tipCom->Child("npc");
    self.txtTip = self.tipCom->Child<TextField>("txt_tip");
    self.handL = panel.Child("handL");
    self.handR = panel.Child("handR");

    const int step = UserDataSystem::GetGuideId(*UserData::Instance);
    self.guideConfig = &DataMgr::tables->TbGuideConfig.Get(step);
    ShowHand(self, step).Coroutine();
    ShowTips(self);
}

void UIGuideSystem::Destroy(UIGuide& self)
{
    if (!Engine::Get().IsQuitting()) {
        UserDataSystem::NextStepGuideId(*UserData::Instance);
    }
    if (self.typingEffect) {
        self.typingEffect->Cancel();
        self.typingEffect.reset();
    }
}

OrvoTask<> UIGuideSystem::ShowHand(UIGuide& self, int guideId)
{
    const GuideConfig& step = *self.guideConfig;
    if (step.hand == EHand::LEFT || step.hand == EHand::RIGHT) {
        self.handL->visible = step.hand == EHand::LEFT;
        self.handR->visible = step.hand == EHand::RIGHT;
    }
    self.mask->position = OffScreen;

    // The anchors are in place only once the window has been made full screen.
    co_await TimerComponent::Instance->WaitFrameAsync();
    const Handle<Widget> anchor = self.mPanel->FindChild(fmt::format("pos{}", guideId));
    if (step.hand != EHand::NONE && anchor) {
        self.mask->position =
            anchor->position + glm::vec2{0, step.hand_top == 1 ? UIContent::TallScreenInset() : 0};
        self.mask->SetSize(anchor->Size());
    }
}

void UIGuideSystem::ShowTips(UIGuide& self)
{
    const GuideConfig& step = *self.guideConfig;
    if (step.tips.empty()) {
        self.tipCom->visible = false;
    } else {
        self.tipCom->position.y += static_cast<float>(step.tip_y);
        self.txtTip->SetText(step.tips);
        self.typingEffect.emplace(*self.txtTip);
        self.typingEffect->Start();
        self.typingEffect->PrintAll(SecondsPerCharacter);
    }

    if (step.id == GuideStep::PictureWon) {
        self.npc->visible = false;
        self.tipCom->Child("pictureFrame").visible = true;
        UIContent::ShowAnimatedPicture(self.mPanel->Child<Holder>("altas"), Tutorial::Picture);
    }
}

void UIGuideSystem::OnClickBg(UIGuide& self)
{
    if (self.guideConfig == nullptr || self.guideConfig->hand != EHand::NONE) {
        return;
    }
    if (self.typingEffect && self.typingEffect->IsPrinting()) {
        self.typingEffect->Print();
    } else {
        UIGuideHelper::CloseUIGuide();
    }
}

}
