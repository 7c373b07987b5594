#pragma once

#include "core/CoreTypes.h"
#include "core/entity/Root.h"
#include "core/id/IdGenerater.h"
#include "core/lock/CoroutineLockComponent.h"
#include "core/log/OrvoLogger.h"
#include "core/pool/ObjectPool.h"
#include "core/reflection/AssemblyHelper.h"
#include "core/thread/MainThreadSynchronizationContext.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimerComponent.h"
#include "core/world/World.h"

#include <atomic>

namespace Orvo {

// The whole framework on a clock that moves only when told to, for tests and benchmarks.
class VirtualWorld {
public:
    // 2025-06-15 12:00:00 UTC.
    static constexpr int64_t StartTime = 1'749'988'800'000;

    // Other threads may read the clock while the test moves it.
    std::atomic<int64_t> now = StartTime;

    VirtualWorld()
    {
        WallClock::SetSource([this] { return now.load(); });
    }

    VirtualWorld(const VirtualWorld&) = delete;
    VirtualWorld& operator=(const VirtualWorld&) = delete;

    ~VirtualWorld()
    {
        World::Close();
        WallClock::SetSource({});
    }

    // Adds the singletons in the game's order.
    static void Open(std::shared_ptr<ILog> sink)
    {
        World::AddSingleton<EventSystem>();
        Register(Assembly{"None"});
        OrvoTask<>::ExceptionHandler.Add([](std::exception_ptr fault) { Log::Error(fault); });
        World::AddSingleton<MainThreadSynchronizationContext>();
        World::AddSingleton<TimeInfo>();
        World::AddSingleton<OrvoLogger>().SetILog(std::move(sink));
        World::AddSingleton<ObjectPool>();
        World::AddSingleton<IdGenerater>();
        World::AddSingleton<TimerComponent>();
        World::AddSingleton<CoroutineLockComponent>();
        World::AddSingleton<Root>();
    }

    // Makes these types, with the framework's own, the registered ones.
    static void Register(Assembly assembly)
    {
        RegisterCoreTypes(assembly);
        EventSystem::Instance->Add(AssemblyHelper::GetAssemblyTypes({&assembly}));
    }

    // Moves the clock and runs one whole frame.
    void Frame(int64_t elapsedMs = 16)
    {
        now += elapsedMs;
        World::Update();
        World::LateUpdate();
        World::FrameFinishUpdate();
    }
};

}
