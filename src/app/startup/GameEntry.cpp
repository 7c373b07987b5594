/*
 * Loads InitScene in a coroutine that Start launches without waiting for it, then puts a
 * GameEntrance on the object of that name, whose Awake carries the start-up further. A
 * std::exception on the way ends in Fail and a closed World.
 */
#include "app/startup/GameEntry.h"

#include "app/startup/GameEntrance.h"
#include "core/Exception.h"
#include "core/world/World.h"
#include "engine/Engine.h"
#include "engine/platform/Console.h"
#include "engine/scene/SceneGraph.h"

#include <fmt/format.h>

namespace Orvo {

void GameEntry::Start()
{
    StartAsync().Coroutine();
}

OrvoTask<> GameEntry::StartAsync()
{
    Engine& engine = Engine::Get();
    try {
        co_await engine.Scenes().LoadSceneAsync("InitScene");
        const Handle<SceneObject> entrance = engine.Scenes().Find("GameEntrance");
        // An empty handle must not reach the dereference below.
        if (!entrance) {
            throw Exception("Scenes/InitScene has no object named GameEntrance");
        }
        entrance->Add<GameEntrance>();
        engine.GetConsole().Log("GameEntry StartAsync");
    } catch (const std::exception& fault) {
        Fail(fault.what());
        // No behaviour may be left to do this at quit.
        World::Close();
    }
}

void GameEntry::Fail(std::string_view cause)
{
    Engine::Get().Fail(fmt::format("The game could not start: {}", cause));
}

}
