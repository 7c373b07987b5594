/*
 * Registers the board's views, awake hooks and event handlers with an assembly. Each hook struct
 * binds one system's Awake or InitUI as a template argument, and has to be named in the AddSystems
 * list as well to be registered.
 */
#include "board/BoardTypes.h"

#include "app/Hooks.h"
#include "board/BoardEventHandlers.h"
#include "board/MapComponentSystem.h"
#include "board/landing/UIMapAtlas.h"
#include "board/landing/UIMapCoin.h"
#include "board/landing/UIMapEvent.h"

namespace Orvo {

struct MapComponentAwakeSystem : AwakeHook<&MapComponentSystem::Awake> {};
struct UIMapEventAwakeSystem : AwakeHook<&UIMapEventSystem::InitUI> {};
struct UIMapCoinAwakeSystem : AwakeHook<&UIMapCoinSystem::InitUI> {};
struct UIMapAtlasAwakeSystem : AwakeHook<&UIMapAtlasSystem::InitUI> {};

void RegisterBoardTypes(Assembly& assembly)
{
    AddViews<UIMapEvent, UIMapCoin, UIMapAtlas>(assembly);
    AddSystems<MapComponentAwakeSystem, UIMapEventAwakeSystem, UIMapCoinAwakeSystem, UIMapAtlasAwakeSystem>(
        assembly);
    AddClientHandlers<RefreshPuzzleComponent, ChangePuzzleComponent, MapMoveEnd>(assembly);
}

}
