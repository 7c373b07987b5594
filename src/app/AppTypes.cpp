/*
 * Tells an assembly which lifecycle systems, event handlers and named entry function this part of
 * the game provides. The hook structs have no bodies: each binds a System function to its entity's
 * awake or destroy event, and RegisterAppTypes adds them.
 */
#include "app/AppTypes.h"

#include "app/Hooks.h"
#include "app/rating/AppRatingComponent.h"
#include "app/record/UserDataSystem.h"
#include "app/scene/ClientSceneManagerComponentSystem.h"
#include "app/scene/SceneHandlers.h"
#include "app/sound/SoundManageSystem.h"
#include "app/startup/GameEntry.h"

namespace Orvo {

struct ClientSceneManagerComponentAwakeSystem : AwakeHook<&ClientSceneManagerComponentSystem::Awake> {};
struct ClientSceneManagerComponentDestroySystem : DestroyHook<&ClientSceneManagerComponentSystem::Destroy> {};
struct UserDataAwakeSystem : AwakeHook<&UserDataSystem::Awake> {};
// A destroy hook, whatever its name suggests: it runs UserDataSystem::Destroy.
struct UserDataLoadSystem : DestroyHook<&UserDataSystem::Destroy> {};
struct SoundManageAwakeSystem : AwakeHook<&SoundManageSystem::Awake> {};

// Written out because Awake is a member function here, while AwakeHook accepts only a free
// function that takes the entity by reference.
struct AppRatingComponentAwakeSystem : AwakeSystem<AppRatingComponent> {
    void Awake(AppRatingComponent& self) override { self.Awake(); }
};

void RegisterAppTypes(Assembly& assembly)
{
    assembly.AddStaticMethod("GameEntry", "Start", &GameEntry::Start);
    AddSystems<ClientSceneManagerComponentAwakeSystem, ClientSceneManagerComponentDestroySystem,
               UserDataAwakeSystem, UserDataLoadSystem, SoundManageAwakeSystem,
               AppRatingComponentAwakeSystem>(assembly);
    // Registered for the Process scene type, unlike the handlers below, which AddClientHandlers
    // ties to the Client type.
    assembly.Add<EntryEvent1_InitClient>(EventAttribute{SceneType::Process});
    AddClientHandlers<AppStartInitFinish_ShowUI, EnterGameScene, ExitGameScene>(assembly);
}

}
