/*
 * Ties the UI's free functions to the entity framework. Each hook struct names one lifecycle
 * function, and RegisterUITypes hands these structs, the window classes and the client event
 * handlers to an assembly. The structs hold no state, since the functions get the entity they work
 * on as self. A new window needs its hook declared here and also named in the lists of
 * RegisterUITypes, because declaring the struct registers nothing.
 */
#include "ui/UITypes.h"

#include "app/Hooks.h"
#include "ui/UIEventHandlers.h"
#include "ui/collection/UICollect.h"
#include "ui/collection/UIViewImage.h"
#include "ui/gameplay/UIGamePlaySystem.h"
#include "ui/guide/UIGuide.h"
#include "ui/hall/UIHall.h"
#include "ui/hall/UILogin.h"
#include "ui/popups/UIEvaluate.h"
#include "ui/popups/UIGameRule.h"
#include "ui/popups/UIMail.h"
#include "ui/popups/UISetting.h"
#include "ui/shop/UIFirstPay.h"
#include "ui/shop/UIReward.h"
#include "ui/shop/UIShop.h"
#include "ui/window/UI_template.h"

namespace Orvo {

struct UIManageAwakeSystem : AwakeHook<&UIManageSystem::Awake> {};
struct UIManageDestroySystem : DestroyHook<&UIManageSystem::ReleaseHandles> {};
struct UIWindowAwakeSystem : AwakeHook<&UIWindowSystem::Awake> {};
struct MenuBottomComponentAwakeSystem : AwakeHook<&MenuBottomComponentSystem::Awake> {};
struct TopUserComponentAwakeSystem : AwakeHook<&TopUserComponentSystem::Awake> {};
// Awake leaves a listener on the stage that refers to the component, so this hook must stay paired
// with it to take the listener off again.
struct TopUserComponentDestroySystem : DestroyHook<&TopUserComponentSystem::Destroy> {};

// Written out as a LoadSystem override, unlike the hooks above, and only forwards to the function
// that builds the window registry.
struct UIManageLoadSystem : LoadSystem<UIManage> {
    void Load(UIManage& self) override { UIManageSystem::Load(self); }
};

struct UI_templateAwakeSystem : AwakeHook<&UI_templateSystem::InitUI> {};
struct UILoginAwakeSystem : AwakeHook<&UILoginSystem::InitUI> {};
struct UIHallAwakeSystem : AwakeHook<&UIHallSystem::InitUI> {};
struct UIShopAwakeSystem : AwakeHook<&UIShopSystem::InitUI> {};
struct UIFirstPayAwakeSystem : AwakeHook<&UIFirstPaySystem::InitUI> {};
struct UIRewardAwakeSystem : AwakeHook<&UIRewardSystem::InitUI> {};
struct UICollectAwakeSystem : AwakeHook<&UICollectSystem::InitUI> {};
struct UIViewImageAwakeSystem : AwakeHook<&UIViewImageSystem::InitUI> {};
struct UISettingAwakeSystem : AwakeHook<&UISettingSystem::InitUI> {};
struct UIGameRuleAwakeSystem : AwakeHook<&UIGameRuleSystem::InitUI> {};
struct UIMailAwakeSystem : AwakeHook<&UIMailSystem::InitUI> {};
struct UIEvaluateAwakeSystem : AwakeHook<&UIEvaluateSystem::InitUI> {};
// UIEvaluate, UIGuide and UIGamePlay pair their InitUI with a Destroy; the other windows listed
// here register InitUI alone.
struct UIEvaluateDestroySystem : DestroyHook<&UIEvaluateSystem::Destroy> {};
struct UIGuideAwakeSystem : AwakeHook<&UIGuideSystem::InitUI> {};
struct UIGuideDestroySystem : DestroyHook<&UIGuideSystem::Destroy> {};
struct UIGamePlayAwakeSystem : AwakeHook<&UIGamePlaySystem::InitUI> {};
struct UIGamePlayDestroySystem : DestroyHook<&UIGamePlaySystem::Destroy> {};

void RegisterUITypes(Assembly& assembly)
{
    AddSystems<UIManageAwakeSystem, UIManageLoadSystem, UIManageDestroySystem, UIWindowAwakeSystem,
               MenuBottomComponentAwakeSystem, TopUserComponentAwakeSystem, TopUserComponentDestroySystem>(
        assembly);

    // WindowId also has values such as UISign and UIHandbook that have no class in this list,
    // while UI_template is listed without having a WindowId value of its own name.
    AddViews<UI_template, UILogin, UIHall, UIShop, UIFirstPay, UIReward, UICollect, UIViewImage, UISetting,
             UIGameRule, UIMail, UIEvaluate, UIGuide, UIGamePlay>(assembly);
    AddSystems<UI_templateAwakeSystem, UILoginAwakeSystem, UIHallAwakeSystem, UIShopAwakeSystem,
               UIFirstPayAwakeSystem, UIRewardAwakeSystem, UICollectAwakeSystem, UIViewImageAwakeSystem,
               UISettingAwakeSystem, UIGameRuleAwakeSystem, UIMailAwakeSystem, UIEvaluateAwakeSystem,
               UIEvaluateDestroySystem, UIGuideAwakeSystem, UIGuideDestroySystem, UIGamePlayAwakeSystem,
               UIGamePlayDestroySystem>(assembly);

    // The game window publishes UIEvent::PlayerBetChip and UIEvent::PlayerActionSend, whose names
    // the first two handlers share.
    AddClientHandlers<PlayerBetChip, PlayerActionSend, ShowBetPanel, ShowHideGameBtnsPanel,
                      ShowHideBuyInsured, ShowHideBetTotalAmount, RefreshCashChange, RefreshUITopDiceChange,
                      RefreshDiceProgressChange, FirstPaySuccess>(assembly);
}

}
