#pragma once

#include "core/entity/Scene.h"

// Finds the scene that an entity belongs to.
namespace Orvo::SceneHelper {

// Throws for an entity that is in no tree.
[[nodiscard]] inline Scene& DomainScene(const Entity& entity)
{
    return *entity.Domain();
}

// 0 for an entity that is in no tree.
[[nodiscard]] inline int32_t DomainZone(const Entity& entity)
{
    const Ref<Scene> domain = entity.Domain();
    return domain ? domain->Zone : 0;
}

}
