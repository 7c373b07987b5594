#pragma once

#include "core/entity/Scene.h"

namespace Orvo {

// A component of the client scene for the scene that the client is in. This game never leaves the client
// scene itself, so it stays null.
class CurrentScenesComponent : public Entity, public IAwake<> {
public:
    Ref<Orvo::Scene> Scene;
};

namespace CurrentScenesComponentSystem {

[[nodiscard]] inline Ref<Scene> CurrentScene(Scene& clientScene)
{
    const auto scenes = clientScene.GetComponent<CurrentScenesComponent>();
    return scenes ? scenes->Scene : nullptr;
}

}

}
