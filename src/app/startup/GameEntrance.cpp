/*
 * Ties the engine's callbacks to the World. Awake lets only the first copy go on, loads the
 * tables, adds the World's singletons and publishes EntryEvent1. From then on frames are passed to
 * the World, and quitting closes it. A std::exception during Awake's start-up goes to
 * GameEntry::Fail.
 */
#include "app/startup/GameEntrance.h"

#include "app/DataMgr.h"
#include "app/config/LoadTables.h"
#include "app/startup/GameEntry.h"
#include "core/entity/Root.h"
#include "core/entity/Scene.h"
#include "core/event/EntryEvent.h"
#include "core/event/EventSystem.h"
#include "core/id/IdGenerater.h"
#include "core/lock/CoroutineLockComponent.h"
#include "core/log/Log.h"
#include "core/log/OrvoLogger.h"
#include "core/pool/ObjectPool.h"
#include "core/thread/MainThreadSynchronizationContext.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimerComponent.h"
#include "core/world/World.h"
#include "engine/platform/EngineLogger.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIManageSystem.h"

#include <cstdlib>

namespace Orvo {

namespace {

[[noreturn]] void LogUnhandledException()
{
    if (const std::exception_ptr fault = std::current_exception()) {
        Log::Error(fault);
    }
    // A terminate handler must not return, so the process ends here, even when no exception was in
    // flight to be logged.
    std::abort();
}

}

void GameEntrance::Awake()
{
    if (isInit) {
        Owner().Destroy();
        return;
    }
    isInit = true;
    Owner().KeepAcrossScenes();
    Engine::Get().KeepScreenAwake();

    try {
        InitAsync();
    } catch (const std::exception& fault) {
        GameEntry::Fail(fault.what());
    }
}

void GameEntrance::Update()
{
    World::Update();
}

void GameEntrance::LateUpdate()
{
    World::LateUpdate();
    World::FrameFinishUpdate();
}

void GameEntrance::OnApplicationQuit()
{
    World::Close();
}

void GameEntrance::InitAsync()
{
    const Ref<Package> package = Engine::Get().Packages().GetPackage(DataMgr::PackageName);
    // Filled in before InitWorld publishes the entry event, because the board's code uses
    // DataMgr::tables without testing it.
    DataMgr::tables = LoadTables(*package);
    DataMgr::defaultPackage = package;

    InitWorld();
    // Nothing is awaited between the event and this test, so the hall has to be open by the time
    // Publish returns.
    if (!UIManageSystem::Get(*UIManage::Instance, WindowId::UIHall)) {
        throw Exception("the hall did not open; the log has the cause");
    }
}

void GameEntrance::InitWorld()
{
    std::set_terminate(LogUnhandledException);
    OrvoTask<>::ExceptionHandler.Add([](std::exception_ptr fault) { Log::Error(fault); });

    World::AddSingleton<MainThreadSynchronizationContext>();
    World::AddSingleton<TimeInfo>();
    World::AddSingleton<OrvoLogger>().SetILog(std::make_shared<EngineLogger>());
    World::AddSingleton<ObjectPool>();
    World::AddSingleton<IdGenerater>();
    World::AddSingleton<TimerComponent>();
    World::AddSingleton<CoroutineLockComponent>();
    World::AddSingleton<Root>();
    // The one added by LoadDll already holds the game's types, so it is kept; a new one would
    // start without them.
    if (!EventSystem::Instance) {
        World::AddSingleton<EventSystem>();
    }

    EventSystem::Instance->Publish(*Root::Instance->Scene, EntryEvent1{});
}

}
