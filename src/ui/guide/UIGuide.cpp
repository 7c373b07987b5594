#include "ui/guide/UIGuide.h"

#include "app/DataMgr.h"
#include "app/config/Tables.h"
#include "app/record/UserDataSystem.h"
#include "core/time/TimerComponent.h"
#include "engine/ui/Stage.h"
#include "engine/ui/widgets/Button.h"
#include "ui/guide/UIGuideHelper.h"
#include "ui/window/UIContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvo {

namespace {

constexpr glm::vec2 OffScreen{-5000, 0};
constexpr float SecondsPerCharacter = 0.03f;
// In design pixels, between the tip and a control.
constexpr float ControlGap = 8;
// Round the hole, where the hand bobs up to 22 above its place.
constexpr float HoleGap = 24;
// Longer than any window takes to slide or pop into place.
constexpr int MostSettlingFrames = 60;
constexpr float TipFadeSeconds = 0.15f;

Rect Grown(const Rect& rect, float by)
{
    return {rect.position - by, rect.size + 2 * by};
}

void AddReachableButtons(Stage& stage, const Panel& panel, std::vector<Rect>& controls)
{
    for (int index = 0; index < panel.ChildCount(); ++index) {
        const Widget& child = panel.ChildAt(index);
        if (!child.IsShown()) {
            continue;
        }
        if (dynamic_cast<const Button*>(&child) != nullptr) {
            const Rect bounds = child.ScreenBounds();
            const Handle<Widget> hit = stage.HitTest(bounds.Centre());
            if (hit && hit->IsInside(child)) {
                controls.push_back(bounds);
            }
        }
        if (const auto* inner = dynamic_cast<const Panel*>(&child)) {
            AddReachableButtons(stage, *inner, controls);
        }
    }
}

// The buttons that a tap could press in the windows beneath, were the guide not there. In pixels of the
// screen.
std::vector<Rect> ControlsBeneath(Panel& guide)
{
    Stage& stage = Engine::Get().Ui();
    // Hidden, it is out of both the walk and the hit test.
    guide.visible = false;
    std::vector<Rect> controls;
    AddReachableButtons(stage, stage.Root(), controls);
    guide.visible = true;
    return controls;
}

// The least move up or down that keeps `tip` on the screen and off every obstacle. Where there is no such
// place, the tip stays where its row put it.
float ClearingShift(const Rect& tip, const std::vector<Rect>& obstacles, const Rect& screen)
{
    std::vector<float> shifts{0, screen.position.y - tip.position.y, screen.End().y - tip.End().y};
    for (const Rect& obstacle : obstacles) {
        shifts.push_back(obstacle.position.y - tip.End().y);
        shifts.push_back(obstacle.End().y - tip.position.y);
    }
    // The smaller move first, and upward of two as small.
    std::ranges::sort(shifts,
                      [](float a, float b) { return std::pair{std::abs(a), a} < std::pair{std::abs(b), b}; });
    for (const float shift : shifts) {
        const Rect moved{tip.position + glm::vec2{0, shift}, tip.size};
        if (screen.Contains(moved) && std::ranges::all_of(obstacles, [&](const Rect& obstacle) {
                return moved.Intersection(obstacle).IsEmpty();
            })) {
            return shift;
        }
    }
    return 0;
}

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
    PlaceTip(self).Coroutine();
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

OrvoTask<> UIGuideSystem::PlaceTip(UIGuide& self)
{
    if (!self.tipCom->visible) {
        co_return;
    }
    // The hole is placed after the first frame, and the windows beneath may still be sliding or popping
    // into place: the tip stays unseen until their controls stand still.
    self.tipCom->alpha = 0;
    co_await TimerComponent::Instance->WaitFrameAsync();
    std::vector<Rect> obstacles = ControlsBeneath(*self.mPanel);
    for (int frame = 0; frame < MostSettlingFrames; ++frame) {
        co_await TimerComponent::Instance->WaitFrameAsync();
        std::vector<Rect> now = ControlsBeneath(*self.mPanel);
        if (now == obstacles) {
            break;
        }
        obstacles = std::move(now);
    }

    const float pixels = self.mPanel->ScreenTransform().y.y;
    for (Rect& control : obstacles) {
        control = Grown(control, ControlGap * pixels);
    }
    // The control under the hole may be no button.
    Rect hole = self.mask->ScreenBounds();
    for (const Handle<Widget>& hand : {self.handL, self.handR}) {
        if (hand->IsShown()) {
            hole = hole.Union(hand->ScreenBounds());
        }
    }
    obstacles.push_back(Grown(hole, HoleGap * pixels));

    std::optional<Rect> tip;
    for (int index = 0; index < self.tipCom->ChildCount(); ++index) {
        const Widget& part = self.tipCom->ChildAt(index);
        const Rect bounds = part.ScreenBounds();
        if (part.IsShown() && !bounds.IsEmpty()) {
            tip = tip ? tip->Union(bounds) : bounds;
        }
    }
    if (tip) {
        const Rect screen = Engine::Get().Ui().Root().ScreenBounds();
        self.tipCom->position.y += ClearingShift(*tip, obstacles, screen) / pixels;
    }
    self.tipCom->TweenAlpha(1, TipFadeSeconds);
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
