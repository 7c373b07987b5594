/*
 * Runs the start scene as one coroutine: open the package, check its content behind the loading
 * screen, register the game's types, then call GameEntry::Start. The order matters, as each stage
 * uses what the one before it set up. A std::exception from these stages ends in GameEntry::Fail.
 */
#include "app/startup/LoadDll.h"

#include "app/DataMgr.h"
#include "app/Game.h"
#include "app/startup/ContentCheck.h"
#include "app/startup/GameEntry.h"
#include "core/event/EventSystem.h"
#include "core/reflection/Assembly.h"
#include "core/reflection/AssemblyHelper.h"
#include "core/reflection/StaticMethod.h"
#include "core/world/World.h"
#include "engine/assets/JsonNode.h"
#include "engine/platform/Console.h"
#include "engine/scene/SceneGraph.h"

namespace Orvo {

namespace {
constexpr int64_t LoadingScreenMs = 2000;
}

void LoadDll::Configure(const JsonNode& settings)
{
    uiCanvas = settings["uiCanvas"].As<std::string>();
}

void LoadDll::Awake()
{
    if (const Handle<SceneObject> canvas = Engine::Get().Scenes().Find(uiCanvas)) {
        canvas->KeepAcrossScenes();
    }
    coLoadScene().Coroutine();
}

void LoadDll::OnApplicationQuit()
{
    // The World exists a frame before GameEntrance, whose job this is from then on.
    World::Close();
}

OrvoTask<> LoadDll::coLoadScene()
{
    try {
        co_await CreatePackageAsync(DataMgr::PackageName);
        const OrvoTask<> loadingScreen = Engine::Get().Delay(LoadingScreenMs);
        // The loading screen is drawn first, and the check takes its time out of that screen's.
        co_await Engine::Get().NextFrame();
        ContentCheck::Run();
        // The delay began before the check: if that took 700 ms, about 1300 ms are left, and if it
        // took over 2000 ms, nothing is added.
        co_await loadingScreen;
        LoadLocalPackage();
    } catch (const std::exception& fault) {
        GameEntry::Fail(fault.what());
    }
}

OrvoTask<> LoadDll::CreatePackageAsync(std::string name)
{
    PackageManager& packages = Engine::Get().Packages();
    Ref<Package> package = packages.TryGetPackage(name);
    // A package that is already there is used again, and defaultPackage then stays as it is.
    if (!package) {
        package = packages.CreatePackage(name);
        packages.defaultPackage = package;
    }
    co_await package->InitializeOffline();
}

void LoadDll::LoadLocalPackage()
{
    Engine::Get().GetConsole().Log("The asset package is open");
    LoadLocalAssembly();
}

void LoadDll::LoadLocalAssembly()
{
    const Assembly assembly = MakeGameAssembly();
    // Must precede GameEntry's start, because GameEntrance keeps this EventSystem and publishes
    // the entry event through it.
    World::AddSingleton<EventSystem>().Add(AssemblyHelper::GetAssemblyTypes({&assembly}));
    StaticMethod{assembly, "GameEntry", "Start"}.Run();
}

}
