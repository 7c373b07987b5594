/*
 * Leads the game from start-up to the hall, to the table and back, one event handler for each
 * move. Start-up builds the client scene and then publishes AppStartInitFinish, whose handler sets
 * up the cameras and opens the hall. CardTable and DeckComponent exist only between entering and
 * leaving the table, while the window, sound and record services are reached through their static
 * instances and must be there before these handlers use them.
 */
#include "app/scene/SceneHandlers.h"

#include "app/record/UserDataSystem.h"
#include "app/scene/ClientSceneManagerComponent.h"
#include "app/scene/GameSceneFactory.h"
#include "app/sound/SoundManageSystem.h"
#include "core/event/EventSystem.h"
#include "engine/Engine.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/attachments/Camera.h"
#include "engine/ui/Stage.h"
#include "table/CardTableSystem.h"
#include "table/deck/DeckComponent.h"
#include "ui/UIManageSystem.h"
#include "ui/guide/UIGuideHelper.h"

namespace Orvo {

namespace {

constexpr int ClientZone = 1;
constexpr float CameraSize = 6.7f;
constexpr float TallCameraSize = 8;
constexpr glm::vec3 CameraPosition{0, 0, -20};

// Meant to run once, as each call appends the stage camera to the main camera's stack again.
void SetUpCameras(Engine& engine)
{
    Camera& camera = *engine.Scenes().MainCamera();
    // A larger orthographic size takes in more of the world, so a tall screen gets 8 instead of
    // 6.7.
    camera.orthographicSize = engine.GetScreen().IsTall() ? TallCameraSize : CameraSize;
    camera.Owner().localPosition = CameraPosition;
    camera.renderType = CameraRenderType::Base;
    camera.postProcessing = true;

    UIManageSystem::SetStageCameraRenderTypeBase(*UIManage::Instance);
    camera.stack.emplace_back(engine.Ui().StageCamera());
}

}

OrvoTask<> EntryEvent1_InitClient::Run(Scene& scene, EntryEvent1 /*args*/)
{
    // Must come first: CreateClientScene uses this component as the parent of the new scene.
    scene.AddComponent<ClientSceneManagerComponent>();
    const Ref<Scene> clientScene = co_await GameSceneFactory::CreateClientScene(ClientZone, "Game");
    co_await EventSystem::Instance->PublishAsync(*clientScene, EventCMD::AppStartInitFinish{});
}

OrvoTask<> AppStartInitFinish_ShowUI::Run(Scene& /*scene*/, EventCMD::AppStartInitFinish /*args*/)
{
    Engine& engine = Engine::Get();
    SetUpCameras(engine);
    if (const auto splash = engine.Scenes().Find("SplashCanvas")) {
        splash->Destroy();
    }

    UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UIHall);
    SoundManageSystem::PlayMusic(*SoundManage::Instance, "bgm_hall");
    co_return;
}

OrvoTask<> EnterGameScene::Run(Scene& scene, EventCMD::EnterGameScene /*args*/)
{
    // Both components are added before StartGame, which is called on CardTable::Instance.
    scene.AddComponent<CardTable>();
    scene.AddComponent<DeckComponent>();

    UIManageSystem::CloseAllShowUI(*UIManage::Instance);
    // Changes the group, if it is complete, before the game-play window opens, so that window
    // starts with the new pictures.
    UserDataSystem::NextGroupCollectingAtlas(*UserData::Instance);
    UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UIGamePlay);
    CardTableSystem::StartGame(*CardTable::Instance);

    UIGuideHelper::ShowUIGuideAt(GuideStep::TableWelcome);
    co_return;
}

OrvoTask<> ExitGameScene::Run(Scene& scene, EventCMD::ExitGameScene args)
{
    // The table has to stay on the scene until ExitGame has finished, so the components are
    // removed only after this wait. The event was taken by value, which keeps windowId usable
    // afterwards.
    co_await CardTableSystem::ExitGame(*CardTable::Instance);
    scene.RemoveComponent<CardTable>();
    scene.RemoveComponent<DeckComponent>();

    UIManageSystem::CloseAllShowUI(*UIManage::Instance);
    // Invaild means that no particular window was asked for, and the hall is shown.
    UIManageSystem::ShowUI(*UIManage::Instance,
                           args.windowId == WindowId::Invaild ? WindowId::UIHall : args.windowId);

    UIGuideHelper::ShowUIGuideAt(GuideStep::OpenCollection);
}

}
