/*
 * Opens and closes the guide window through the window manager. The forms that take a step compare
 * it with the guide id on record and do nothing when they differ.
 */
#include "ui/guide/UIGuideHelper.h"

#include "app/Steps.h"
#include "app/record/UserDataSystem.h"
#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "ui/UIManageSystem.h"

namespace Orvo {

namespace {
constexpr int64_t OpenDelayMs = 10;
}

void UIGuideHelper::ShowUIGuide()
{
    coShowUIGuide(*UIManage::Instance).Coroutine();
}

OrvoTask<> UIGuideHelper::coShowUIGuide(UIManage& windows)
{
    // A tap in this gap could use the step's control with no window to close, and strand the tutorial.
    Engine::Get().Ui().Root().touchable = false;
    co_await Wait(OpenDelayMs);
    // Touches return right before the window opens, with no wait between in which a tap could
    // land.
    Engine::Get().Ui().Root().touchable = true;

    UIManageSystem::ShowUI(windows, WindowId::UIGuide);
}

void UIGuideHelper::CloseUIGuide()
{
    UIManageSystem::CloseUI(*UIManage::Instance, WindowId::UIGuide);
}

void UIGuideHelper::ShowUIGuideAt(int step)
{
    if (UserDataSystem::GetGuideId(*UserData::Instance) == step) {
        ShowUIGuide();
    }
}

// Without the comparison, closing a guide for another step would advance the tutorial too early.
void UIGuideHelper::CloseUIGuideAt(int step)
{
    if (UserDataSystem::GetGuideId(*UserData::Instance) == step) {
        CloseUIGuide();
    }
}

}
