/*
 * Moves the tutorial forward. The step lives in the player record as guide_id, and NextStepGuideId
 * raises it by one and then does what the new step calls for: show a guide, open or close windows,
 * publish an event or grant the picture. IsGuiding marks a tutorial in progress and is cleared at
 * the last step.
 */
#include "app/DataMgr.h"
#include "app/EventCMD.h"
#include "app/Steps.h"
#include "app/config/Tables.h"
#include "app/rating/AppRatingComponent.h"
#include "app/record/UserDataSystem.h"
#include "core/log/Log.h"
#include "ui/UIEvent.h"
#include "ui/UIManageSystem.h"
#include "ui/gameplay/UIGamePlaySystem.h"
#include "ui/guide/UIGuideHelper.h"

namespace Orvo {

namespace {

// Piece ids follow the picture's own id, so picture 10010 has the pieces from 10011 on.
void GrantTutorialPicture(UserData& self)
{
    for (int k = 1; k <= AtlasInfo::PieceCount; ++k) {
        UserDataSystem::DropPuzzle(self, Tutorial::Picture + k);
    }
    // The next step waits for a tap on this picture, which only a complete one answers.
    if (!UserDataSystem::IsCollectFullById(self, Tutorial::Picture)) {
        Log::Warning("The saved game cannot take the tutorial's pieces, so their picture is granted whole");
        self.userInfo.collectFull.push_back(Tutorial::Picture);
        UserDataSystem::SaveData(self);
    }
}

}

// More than a getter: the first call on a fresh record starts the tutorial, setting step 101 and
// IsGuiding. Later calls just return the step.
int UserDataSystem::GetGuideId(UserData& self)
{
    if (self.userInfo.guide_id == GuideStep::NotStarted) {
        self.userInfo.guide_id = GuideStep::StartGame;
        self.IsGuiding = true;
    }
    return self.userInfo.guide_id;
}

void UserDataSystem::NextStepGuideId(UserData& self)
{
    // Step 112 alone grants nine pieces, each of which would be saved by itself.
    const Change step(self);
    UIManage& windows = *UIManage::Instance;

    // The id is raised before the choice, so a case names the step being entered, not the one
    // completed: leaving ChooseChip (103) runs the Deal case (104). Steps without a case, such as
    // FirstHit, merely advance.
    switch (++self.userInfo.guide_id) {
    case GuideStep::ChooseChip:
        Publish(self, UIEvent::ShowBetPanel{});
        break;
    case GuideStep::Deal:
    case GuideStep::HandPlayed:
    case GuideStep::RollDice:
    case GuideStep::ChoosePicture:
    case GuideStep::ConfirmPicture:
        UIGuideHelper::ShowUIGuide();
        break;
    case GuideStep::TapNode:
        if (const auto gamePlay = OpenWindow<UIGamePlay>()) {
            // Two sixes make 12, the distance from node 1 to LandingNode 13.
            UIGamePlaySystem::coGotoMap(*gamePlay, 2 * Tutorial::DieValue).Coroutine();
        }
        break;
    case GuideStep::PictureWon:
        // Get throws if the board table has no row 13.
        UIManageSystem::ShowUI(windows, WindowId::UIMapEvent,
                               {DataMgr::tables->TbMapNode.Get(Tutorial::LandingNode)});
        break;
    case GuideStep::OpenCollection:
        // Sent without a window id, which stands for the hall.
        Publish(self, EventCMD::ExitGameScene{});
        GrantTutorialPicture(self);
        break;
    case GuideStep::Farewell:
        // Must precede the two calls below, or it would close the hall and the guide again.
        UIManageSystem::CloseAllShowUI(windows);
        UIManageSystem::ShowUI(windows, WindowId::UIHall);
        UIGuideHelper::ShowUIGuide();
        break;
    case GuideStep::Finished:
        // From here on CastDice spends real dice again.
        self.IsGuiding = false;
        // The Change above is still alive, so this save waits until the function ends.
        SaveData(self);
        AppRatingComponent::Instance->RateAndReview();
        break;
    default:
        break;
    }
}

}
