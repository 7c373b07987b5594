/*
 * Makes a scene, enters it in the tree and logs its start and end. Create fills in the scene's own
 * fields first, then checks the place under the parent, registers the instance id and only then
 * attaches the scene; without a parent it stays a root.
 */
#include "core/entity/Scene.h"

#include "core/reflection/EnumHelper.h"

#include <fmt/core.h>

namespace Orvo {

BOOST_DESCRIBE_ENUM(SceneType, None, Process, Manager, Realm, Gate, Http, Location, Map, Router,
                    RouterManager, Robot, BenchmarkClient, BenchmarkServer, Benchmark, Client, Current)

Scene::Scene(Key, int32_t zone, Orvo::SceneType sceneType, std::string name)
    : Zone(zone), SceneType(sceneType), Name(std::move(name))
{
}

Ref<Scene> Scene::Create(int64_t id, int64_t instanceId, int32_t zone, Orvo::SceneType sceneType,
                         std::string name, const Ref<Entity>& parent)
{
    Ref<Scene> scene = MakeRef<Scene>(Key{}, zone, sceneType, std::move(name));
    // Set before the parent is asked for a free place, because the Id is the key there.
    scene->Id = id;
    scene->SetStatus(EntityStatus::IsCreated);
    scene->SetStatus(EntityStatus::IsNew);
    // A scene is its own domain; the link is weak, so it does not keep itself alive.
    scene->domain_ = scene.Shared();

    // Both refusals come before the parent is changed, so a failure leaves nothing behind.
    if (parent) {
        parent->RequireFreePlace(*scene, false);
    }
    scene->Register(instanceId);
    if (parent) {
        parent->Adopt(*scene, false);
    }
    Log::Info("scene create: " + scene->Description());
    return scene;
}

Ref<Scene> Scene::Create(int64_t instanceId, int32_t zone, Orvo::SceneType sceneType, std::string name,
                         const Ref<Entity>& parent)
{
    return Create(instanceId, instanceId, zone, sceneType, std::move(name), parent);
}

void Scene::Dispose()
{
    // Disposal may release the last other Ref, and Description still reads the fields afterwards.
    const Ref<Scene> held = *this;
    Entity::Dispose();
    Log::Info("scene dispose: " + Description());
}

std::string Scene::ViewName() const
{
    return fmt::format("{0} ({1})", Entity::ViewName(), EnumHelper::ToString(SceneType));
}

std::string Scene::Description() const
{
    return fmt::format("{0} {1} {2} {3} {4}", EnumHelper::ToString(SceneType), Name, Id, InstanceId(), Zone);
}

}
