#pragma once

#include "app/record/UserInfo.h"
#include "core/entity/Entity.h"

#include <string_view>
#include <vector>

namespace Orvo {

// Holds the player record, which everyone reads and changes in place. A component of the client scene.
class UserData : public Entity, public IAwake<>, public IDestroy {
public:
    static inline Ref<UserData> Instance;
    static constexpr std::string_view PlayerPrefsName = "BlackJackUserInfo";

    // The pieces of the current group that can still be won.
    std::vector<int> randomAtlas;
    bool IsGuiding = false;
    UserInfo userInfo;

    // Saves asked for while an operation is under way wait for its end (`UserDataSystem::Change`).
    int changesUnderWay = 0;
    bool isSaveHeldBack = false;
};

}
