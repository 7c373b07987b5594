#pragma once

#include "core/entity/Scene.h"
#include "core/world/Singleton.h"

#include <unordered_map>

namespace Orvo {

// Owns the process scene, and with it the entity tree, and finds each live entity by its InstanceId.
// The World's last singleton, so the tree is disposed while every service still exists.
class Root : public Singleton<Root>, public ISingletonAwake {
public:
    Ref<Orvo::Scene> Scene;

    void Awake() override;
    void Dispose() override;

    void Add(Entity& entity);
    void Remove(int64_t instanceId);

    // Null when no live entity has that id.
    [[nodiscard]] Ref<Entity> Get(int64_t instanceId) const;
    [[nodiscard]] size_t Count() const { return allEntities_.size(); }

    // A report for hunting leaks: the types without a parent or a domain, and the counts by type.
    [[nodiscard]] std::string ToString() const override;

private:
    [[nodiscard]] std::vector<Ref<Entity>> OldestFirst() const;

    std::unordered_map<int64_t, Ref<Entity>> allEntities_;
};

}
