/*
 * Turns short template names into asset paths and loads them, either at once or through a
 * callback. Find passes a null result on, while both forms of Load go through Require, which
 * throws with the full path, so their callers never receive null.
 */
#include "table/TablePrefabs.h"

#include "app/DataMgr.h"
#include "core/Exception.h"

namespace Orvo {

namespace {

std::string AddressOf(std::string_view name)
{
    return "Assets/Art/Prefabs/" + std::string(name);
}

Ref<const Prefab> Require(Ref<const Prefab> prefab, std::string_view name)
{
    if (!prefab) {
        throw Exception("the table cannot do without " + AddressOf(name));
    }
    return prefab;
}

}

Ref<const Prefab> TablePrefabs::Find(std::string_view name)
{
    return DataMgr::LoadGameObject<Prefab>(AddressOf(name));
}

Ref<const Prefab> TablePrefabs::Load(std::string_view name)
{
    return Require(Find(name), name);
}

void TablePrefabs::Load(std::string_view name, Lifetime owner,
                        std::function<void(const Ref<const Prefab>&)> complete)
{
    // The callback keeps its own copy of the name, since the caller's view may be gone by the time
    // the template arrives.
    DataMgr::LoadGameObject<Prefab>(
        AddressOf(name), std::move(owner),
        [name = std::string(name), complete = std::move(complete)](Ref<const Prefab> prefab) {
            complete(Require(std::move(prefab), name));
        });
}

SceneObject& TablePrefabs::Place(SceneObject& object, SceneObject& parent, glm::vec3 position)
{
    object.SetParent(parent);
    // Set after the parent, because the position is relative to it.
    object.localPosition = position;
    return object;
}

}
