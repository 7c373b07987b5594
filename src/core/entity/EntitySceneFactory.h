#pragma once

#include "core/entity/Scene.h"
#include "core/id/IdGenerater.h"

// Makes scenes. One without a parent is a root of its own, and lives until it is disposed or the
// World closes.
namespace Orvo::EntitySceneFactory {

inline Ref<Scene> CreateScene(int64_t id, int64_t instanceId, int32_t zone, SceneType sceneType,
                              std::string name, const Ref<Entity>& parent = nullptr)
{
    return Scene::Create(id, instanceId, zone, sceneType, std::move(name), parent);
}

// The zone serves as the Id.
inline Ref<Scene> CreateScene(int32_t zone, SceneType sceneType, std::string name,
                              const Ref<Entity>& parent = nullptr)
{
    return CreateScene(zone, IdGenerater::Instance->GenerateInstanceId(), zone, sceneType, std::move(name),
                       parent);
}

}
