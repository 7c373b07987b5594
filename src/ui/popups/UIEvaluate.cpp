/*
 * Turns a tap on a star or on the rate button into a review request or a finished evaluation. The
 * review flow leaves this window open; the focus listener completes it when the player comes back
 * late enough. The later button closes the window without marking the evaluation as complete.
 */
#include "ui/popups/UIEvaluate.h"

#include "app/rating/AppRatingComponent.h"
#include "app/record/UserDataSystem.h"
#include "engine/Engine.h"

#include <fmt/format.h>

namespace Orvo {

namespace {
constexpr int StarCount = 5;
constexpr int FewestStarsForTheStore = 3;
constexpr double SecondsToRate = 5;
}

void UIEvaluateSystem::InitUI(UIEvaluate& self)
{
    self.focusListener =
        Engine::Get().focusChanged.Add(self, [window = Ref<UIEvaluate>(self)](bool hasFocus) {
            Application_focusChanged(*window, hasFocus);
        });

    auto& panel = self.BindPanel().Child<Panel>("panel");
    self.btnLater = panel.Child<Button>("btnLater");
    self.btnLater->SetOnClick(Closes(WindowId::UIEvaluate));
    self.btnRate = panel.Child<Button>("btnRate");
    self.btnRate->SetOnClick(Calls(OpenWriteRateReview, self));

    for (int stars = 1; stars <= StarCount; ++stars) {
        // One or two stars complete the evaluation at once, and three to five start the review
        // flow.
        const auto answer = stars >= FewestStarsForTheStore ? OpenWriteRateReview : CompleteEvaluate;
        panel.Child(fmt::format("btn_star_{}", stars)).SetOnClick(Calls(answer, self));
    }
}

void UIEvaluateSystem::Destroy(UIEvaluate& self)
{
    Engine::Get().focusChanged.Remove(self.focusListener);
}

void UIEvaluateSystem::OpenWriteRateReview(UIEvaluate& self)
{
    // Noted before the flow starts, so the time away is counted from the tap.
    self.timeUnFocus = static_cast<float>(Engine::Get().RealTimeSinceStartup());
    AppRatingComponent::Instance->OpenWriteRateReview();
}

void UIEvaluateSystem::CompleteEvaluate(UIEvaluate& /*self*/)
{
    UIManageSystem::CloseUI(*UIManage::Instance, WindowId::UIEvaluate);
    UserDataSystem::CompleteEvaluate(*UserData::Instance);
}

void UIEvaluateSystem::Application_focusChanged(UIEvaluate& self, bool hasFocus)
{
    // Zero means that no review was started. After a start at 100 s, regaining focus at 104 s
    // changes nothing, while at 106 s it completes the evaluation.
    if (hasFocus && self.timeUnFocus > 0 &&
        Engine::Get().RealTimeSinceStartup() - self.timeUnFocus > SecondsToRate) {
        CompleteEvaluate(self);
    }
}

}
