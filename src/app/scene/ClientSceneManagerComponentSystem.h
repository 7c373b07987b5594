#pragma once

#include "app/scene/ClientSceneManagerComponent.h"
#include "core/entity/Scene.h"

namespace Orvo {

namespace ClientSceneManagerComponentSystem {

void Awake(ClientSceneManagerComponent& self);
void Destroy(ClientSceneManagerComponent& self);

// The client scene of the entity's zone, or null.
[[nodiscard]] Ref<Scene> ClientScene(Entity& entity);
[[nodiscard]] Ref<Scene> Get(ClientSceneManagerComponent& self, int id);
void Remove(ClientSceneManagerComponent& self, int id);

}

}
