/*
 * Passes puzzle events on to the game-play window, if it is open.
 */
#include "board/BoardEventHandlers.h"

#include "app/record/UserDataSystem.h"
#include "ui/gameplay/UIGamePlaySystem.h"

namespace Orvo {

OrvoTask<> RefreshPuzzleComponent::Run(Scene& /*scene*/, UIEvent::RefreshPuzzleComponent /*a*/)
{
    if (const auto window = OpenWindow<UIGamePlay>()) {
        UIGamePlaySystem::RefreshPuzzleComponent(*window);
    }
    // Called with or without an open window, since it works on the player record. It comes after
    // the redraw, which therefore still shows the group as it was.
    UserDataSystem::NextGroupCollectingAtlas(*UserData::Instance);
    co_return;
}

OrvoTask<> ChangePuzzleComponent::Run(Scene& /*scene*/, UIEvent::ChangePuzzleComponent /*a*/)
{
    if (const auto window = OpenWindow<UIGamePlay>()) {
        UIGamePlaySystem::ChangePuzzleComponent(*window);
    }
    co_return;
}

OrvoTask<> MapMoveEnd::Run(Scene& /*scene*/, UIEvent::MapMoveEnd /*a*/)
{
    co_return;
}

}
