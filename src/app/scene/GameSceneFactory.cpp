/*
 * Builds the client scene under ClientSceneManagerComponent, gives it its service components, and
 * announces it. The manager must already exist, since its Instance is passed as the parent.
 */
#include "app/scene/GameSceneFactory.h"

#include "app/EventCMD.h"
#include "app/rating/AppRatingComponent.h"
#include "app/record/UserData.h"
#include "app/scene/ClientSceneManagerComponent.h"
#include "app/scene/CurrentScenesComponent.h"
#include "app/sound/SoundManage.h"
#include "core/entity/EntitySceneFactory.h"
#include "core/entity/ObjectWait.h"
#include "core/event/EventSystem.h"
#include "ui/UIManage.h"

namespace Orvo {

OrvoTask<Ref<Scene>> GameSceneFactory::CreateClientScene(int zone, std::string name)
{
    const Ref<Scene> scene =
        EntitySceneFactory::CreateScene(zone, SceneType::Client, name, ClientSceneManagerComponent::Instance);
    scene->AddComponent<CurrentScenesComponent>();
    scene->AddComponent<ObjectWait>();
    scene->AddComponent<AppRatingComponent>();
    scene->AddComponent<UIManage>();
    scene->AddComponent<UserData>();
    scene->AddComponent<SoundManage>();

    // Published after the last component is added, so handlers find them all on the scene. The
    // caller gets the scene only once this wait is over.
    co_await EventSystem::Instance->PublishAsync(*scene, EventCMD::AfterCreateClientScene{});
    co_return scene;
}

}
