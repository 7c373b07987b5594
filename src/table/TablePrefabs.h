#pragma once

#include "engine/base/Lifetime.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <string_view>

namespace Orvo {

// The table's object templates, by their names under "Assets/Art/Prefabs/".
namespace TablePrefabs {

// Null when there is no such template.
[[nodiscard]] Ref<const Prefab> Find(std::string_view name);

// These two need the template: a missing one is a fault that names it.
[[nodiscard]] Ref<const Prefab> Load(std::string_view name);
void Load(std::string_view name, Lifetime owner, std::function<void(const Ref<const Prefab>&)> complete);

// Makes the object a child of `parent` at a local position.
SceneObject& Place(SceneObject& object, SceneObject& parent, glm::vec3 position = {});

}

}
