#pragma once

#include <string_view>

namespace Orvo {

// One value for each window, named exactly like its component in the UI package. Some have no window.
enum class WindowId {
    Invaild = 0,
    UILoading = 1,
    UILogin = 2,
    UIHall = 3,
    UIAgreement = 4,
    UIShop = 5,
    UIUserInfo = 6,
    UIFirstPay = 7,
    UISetting = 8,
    UISign = 9,
    UIHandbook = 10,
    UIGamePlay = 11,
    UICollect = 12,
    UIMail = 13,
    UIGameRule = 14,
    UIViewImage = 15,
    UIMapEvent = 16,
    UIMapAtlas = 17,
    UIMapCoin = 18,
    UIGuide = 19,
    UIReward = 20,
    UIEvaluate = 22,
};

// Empty for a value without a name.
[[nodiscard]] std::string_view NameOf(WindowId id);

}
