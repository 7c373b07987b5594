/*
 * Binds the lifecycle hooks of the table's entity types to the functions that carry them out, and
 * registers these bindings with an assembly. Each hook type holds its target function as a
 * template argument, so it has no state or body of its own. RegisterTableTypes hands the whole set
 * over in one call.
 */
#include "table/TableTypes.h"

#include "app/Hooks.h"
#include "table/CardTableSystem.h"
#include "table/deck/CardComponentSystem.h"
#include "table/deck/DeckComponentSystem.h"
#include "table/seat/Dealer.h"
#include "table/seat/HandSystem.h"
#include "table/seat/PlayerSystem.h"

namespace Orvo {

struct CardComponentAwakeSystem : AwakeHook<&CardComponentSystem::Awake> {};
struct DeckComponentAwakeSystem : AwakeHook<&DeckComponentSystem::Awake> {};
struct DeckComponentDestroySystem : DestroyHook<&DeckComponentSystem::Destroy> {};
struct HandAwakeSystem : AwakeHook<&HandSystem::Awake> {};
struct HandDestroySystem : DestroyHook<&HandSystem::Destroy> {};
struct PlayerAwakeSystem : AwakeHook<&PlayerSystem::Awake> {};
struct DealerAwakeSystem : AwakeHook<&DealerSystem::Awake> {};
struct DealerUpdateSystem : UpdateHook<&DealerSystem::Update> {};
struct CardTableAwakeSystem : AwakeHook<&CardTableSystem::Awake> {};
struct CardTableUpdateSystem : UpdateHook<&CardTableSystem::Update> {};
struct CardTableDestroySystem : DestroyHook<&CardTableSystem::Destroy> {};

void RegisterTableTypes(Assembly& assembly)
{
    // A new hook must be added to this list as well as declared above; the declaration alone does
    // not register it here.
    AddSystems<CardComponentAwakeSystem, DeckComponentAwakeSystem, DeckComponentDestroySystem,
               HandAwakeSystem, HandDestroySystem, PlayerAwakeSystem, DealerAwakeSystem, DealerUpdateSystem,
               CardTableAwakeSystem, CardTableUpdateSystem, CardTableDestroySystem>(assembly);
}

}
