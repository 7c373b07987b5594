/*
 * Assembles the game's code module from five groups of registrations, and starts a launch by
 * preparing the scene graph and loading the first scene.
 */
#include "app/Game.h"

#include "app/AppTypes.h"
#include "app/sound/SoundData.h"
#include "app/startup/GameEntrance.h"
#include "app/startup/LoadDll.h"
#include "board/BoardTypes.h"
#include "core/CoreTypes.h"
#include "core/reflection/Assembly.h"
#include "engine/Engine.h"
#include "engine/scene/SceneGraph.h"
#include "table/TableTypes.h"
#include "ui/UITypes.h"

namespace Orvo {

Assembly MakeGameAssembly()
{
    Assembly assembly{"Game"};
    RegisterCoreTypes(assembly);
    RegisterAppTypes(assembly);
    RegisterTableTypes(assembly);
    RegisterUITypes(assembly);
    RegisterBoardTypes(assembly);
    return assembly;
}

void LaunchGame(Engine& engine)
{
    // The flag is static, so a previous launch in the same process would otherwise leave its value
    // behind.
    GameEntrance::isInit = false;

    SceneGraph& scenes = engine.Scenes();
    // Both behaviours are registered under their names before the scene is loaded, so the names
    // are known by then.
    scenes.RegisterBehaviour<LoadDll>("LoadDll");
    scenes.RegisterBehaviour<SoundData>("SoundData");
    scenes.LoadScene("StartScene");
}

}
