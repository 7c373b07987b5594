/*
 * Makes the manager reachable through a static reference while it lives, and finds or removes
 * client scenes as its children by id.
 */
#include "app/scene/ClientSceneManagerComponentSystem.h"

#include "core/entity/SceneHelper.h"

namespace Orvo {

void ClientSceneManagerComponentSystem::Awake(ClientSceneManagerComponent& self)
{
    ClientSceneManagerComponent::Instance = self;
}

void ClientSceneManagerComponentSystem::Destroy(ClientSceneManagerComponent& /*self*/)
{
    ClientSceneManagerComponent::Instance = nullptr;
}

Ref<Scene> ClientSceneManagerComponentSystem::ClientScene(Entity& entity)
{
    // The zone number serves as the child id. Instance is dereferenced, so the manager must be
    // awake.
    return Get(*ClientSceneManagerComponent::Instance, SceneHelper::DomainZone(entity));
}

Ref<Scene> ClientSceneManagerComponentSystem::Get(ClientSceneManagerComponent& self, int id)
{
    return self.GetChild<Scene>(id);
}

void ClientSceneManagerComponentSystem::Remove(ClientSceneManagerComponent& self, int id)
{
    self.RemoveChild(id);
}

}
