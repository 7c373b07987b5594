#pragma once

#include "engine/ui/widgets/Button.h"
#include "ui/window/UIView.h"

namespace Orvo {

// Tells the player what a grant gave. The record has it already.
class UIReward : public UIView<WindowId::UIReward> {
public:
    Handle<Button> btnCollect;
    // The dice cell and the coin cell.
    Handle<Panel> reward_1;
    Handle<Panel> reward_2;
};

namespace UIRewardSystem {

void InitUI(UIReward& self);
void ShowRewards(UIReward& self, int coin, int dice);

}

}
