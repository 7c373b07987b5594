/*
 * Files entities under their instance id, with a Ref that keeps each alive until Remove, and ends
 * the tree at shutdown. Disposal and the report both go through OldestFirst, a snapshot sorted by
 * instance id, so their order does not depend on hashing and the table may change while they run.
 */
#include "core/entity/Root.h"

#include "core/entity/EntitySceneFactory.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>

namespace Orvo {

void Root::Awake()
{
    Scene = EntitySceneFactory::CreateScene(0, SceneType::Process, "Process");
}

void Root::Dispose()
{
    if (Scene) {
        Scene->Dispose();
    }
    // What is left hangs under scenes that were made without a parent.
    for (const Ref<Entity>& entity : OldestFirst()) {
        // An entity may already have gone with an ancestor disposed earlier in this loop; the
        // snapshot's Ref keeps it readable for this test.
        if (!entity->IsDisposed()) {
            entity->Dispose();
        }
    }
}

void Root::Add(Entity& entity)
{
    // When the id is taken, try_emplace leaves the first entity in place.
    if (!allEntities_.try_emplace(entity.InstanceId(), entity).second) {
        throw DuplicateKeyException(
            fmt::format("an entity with the instance id {} is already live", entity.InstanceId()));
    }
}

void Root::Remove(int64_t instanceId)
{
    allEntities_.erase(instanceId);
}

Ref<Entity> Root::Get(int64_t instanceId) const
{
    const auto found = allEntities_.find(instanceId);
    return found != allEntities_.end() ? found->second : nullptr;
}

std::string Root::ToString() const
{
    struct Tally {
        Type type;
        int count = 0;
        bool lacksParent = false;
        bool lacksDomain = false;
    };
    std::list<Tally> tallies;
    for (const Ref<Entity>& live : OldestFirst()) {
        const Entity& entity = *live;
        const Type type{typeid(entity)};
        const auto met = std::ranges::find(tallies, type, &Tally::type);
        Tally& tally = met != tallies.end() ? *met : tallies.emplace_back(Tally{.type = type});
        ++tally.count;
        // One entity without a parent is enough to list its type. The process scene is made
        // without one, so Scene is listed while that scene lives.
        tally.lacksParent |= !entity.Parent();
        tally.lacksDomain |= !entity.Domain();
    }

    const auto typesWith = [&](bool Tally::* lack) {
        std::string lines;
        for (const Tally& tally : tallies) {
            if (tally.*lack) {
                lines += fmt::format("\t{}\n", tally.type.Name());
            }
        }
        return lines;
    };
    std::string report = fmt::format("not set parent type: \n{}not set domain type: \n{}Entity Count: \n",
                                     typesWith(&Tally::lacksParent), typesWith(&Tally::lacksDomain));

    // This sort is stable, so types with equal counts stay in the order met. With counts 1, 3 and
    // 3, both threes are printed and the single one is left out.
    tallies.sort([](const Tally& a, const Tally& b) { return a.count > b.count; });
    for (const Tally& tally : tallies) {
        if (tally.count > 1) {
            report += fmt::format("\t{0}: {1}\n", tally.type.Name(), tally.count);
        }
    }
    return report;
}

std::vector<Ref<Entity>> Root::OldestFirst() const
{
    std::vector<Ref<Entity>> entities;
    entities.reserve(allEntities_.size());
    for (const auto& [instanceId, entity] : allEntities_) {
        entities.push_back(entity);
    }
    std::ranges::sort(entities, {}, &Entity::InstanceId);
    return entities;
}

}
