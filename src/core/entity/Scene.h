#pragma once

#include "core/entity/Entity.h"
#include "core/entity/SceneType.h"

#include <string>

namespace Orvo {

// The entity at the top of a subtree: the domain of itself and of everything below it, and what
// events are published on. EntitySceneFactory makes scenes.
class Scene final : public Entity {
    struct Key {};

public:
    const int32_t Zone;
    const Orvo::SceneType SceneType;
    const std::string Name;

    // A scene enters the tree as it is made, which takes a Ref to it; hence no public constructor.
    static Ref<Scene> Create(int64_t id, int64_t instanceId, int32_t zone, Orvo::SceneType sceneType,
                             std::string name, const Ref<Entity>& parent);

    // The instance id serves as the Id too.
    static Ref<Scene> Create(int64_t instanceId, int32_t zone, Orvo::SceneType sceneType, std::string name,
                             const Ref<Entity>& parent);

    Scene(Key, int32_t zone, Orvo::SceneType sceneType, std::string name);

    void Dispose() override;

protected:
    [[nodiscard]] std::string ViewName() const override;

private:
    [[nodiscard]] std::string Description() const;
};

}
