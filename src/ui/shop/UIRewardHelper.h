/*
 * Packs coin and dice amounts into the payload that UIRewardSystem::InitUI unpacks, and opens the
 * window.
 */
#pragma once

#include "ui/UIManageSystem.h"

namespace Orvo {

// The reward window's payload.
struct RewardShowData {
    int coin = 0;
    int dice = 0;
};

namespace UIRewardHelper {

inline void ShowUIReward(int coin, int dice)
{
    UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UIReward, {RewardShowData{coin, dice}});
}

}

}
