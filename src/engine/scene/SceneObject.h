#pragma once

#include "core/Ref.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Attachment.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

// A node of the scene: a name, a transform, attachments and children. The scene graph owns it.
class SceneObject : public EngineObject {
public:
    // Both make a top-level object; a null template throws.
    static SceneObject& Create(std::string name);
    static SceneObject& Instantiate(const Ref<const Prefab>& prefab);

    // With everything below it. Destroying it again does nothing.
    void Destroy();
    void KeepAcrossScenes();

    [[nodiscard]] bool IsActive() const;
    void SetActive(bool active);

    [[nodiscard]] Handle<SceneObject> Parent() const;
    // Keeps the local transform.
    void SetParent(SceneObject& parent);
    // Keeps the place, rotation and scale in the world.
    void MoveUnder(SceneObject& parent);

    [[nodiscard]] int ChildCount() const;
    [[nodiscard]] std::vector<Handle<SceneObject>> Children() const;
    // Direct children; both throw when there is none such.
    [[nodiscard]] SceneObject& ChildAt(int index) const;
    [[nodiscard]] SceneObject& Child(std::string_view name) const;

    // In degrees.
    [[nodiscard]] glm::vec3 LocalRotation() const;
    void SetLocalRotation(glm::vec3 degrees);
    [[nodiscard]] glm::vec3 WorldPosition() const;

    template <std::derived_from<Attachment> T>
    T& Add();
    // Get throws where Find gives an empty handle.
    template <std::derived_from<Attachment> T>
    [[nodiscard]] T& Get() const;
    template <std::derived_from<Attachment> T>
    [[nodiscard]] Handle<T> Find() const;
    // The first one on this object or below it, depth first.
    template <std::derived_from<Attachment> T>
    [[nodiscard]] Handle<T> FindInChildren() const;

    std::string name;
    glm::vec3 localPosition{0};
    glm::vec3 localScale{1};
};

}
