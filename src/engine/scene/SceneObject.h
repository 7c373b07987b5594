#pragma once

#include "core/Ref.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Attachment.h"
#include "engine/scene/Pose.h"
#include "engine/scene/Prefab.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

// A node of the scene: a name, a transform, attachments and children. The scene graph owns it.
//
// A destroyed object keeps its children and attachments until the end of the frame, and whatever is done to
// it until then is harmless: it stays destroyed, and takes with it anything that is put under it.
class SceneObject : public EngineObject {
public:
    // Both make a top-level object; a null template throws.
    static SceneObject& Create(std::string name);
    static SceneObject& Instantiate(const Ref<const Prefab>& prefab);

    // With everything below it. Destroying it again does nothing.
    void Destroy();
    // Makes it a top-level object, where it is in the world.
    void KeepAcrossScenes();

    [[nodiscard]] bool IsActive() const { return active_; }
    // It and all above it are active, and it is not destroyed.
    [[nodiscard]] bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    [[nodiscard]] Handle<SceneObject> Parent() const;
    // Keeps the local transform. Both make it the last child, unless it is a child already, and throw when
    // the parent is the object itself or lies below it.
    void SetParent(SceneObject& parent);
    // Keeps the place, rotation and scale in the world.
    void MoveUnder(SceneObject& parent);

    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] std::vector<Handle<SceneObject>> Children() const;
    // Direct children; both throw when there is none such.
    [[nodiscard]] SceneObject& ChildAt(int index) const;
    [[nodiscard]] SceneObject& Child(std::string_view name) const;
    [[nodiscard]] Handle<SceneObject> FindChild(std::string_view name) const;

    // In degrees.
    [[nodiscard]] glm::vec3 LocalRotation() const { return degrees_; }
    void SetLocalRotation(glm::vec3 degrees);
    [[nodiscard]] glm::vec3 WorldPosition() const;
    [[nodiscard]] Pose LocalPose() const;
    [[nodiscard]] Pose WorldPose() const;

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
    // Multiplies the alpha of all that it and the objects below it draw.
    float alpha = 1;

private:
    friend class SceneGraph;
    friend class SceneView;

    void Attach(std::shared_ptr<Attachment> attachment);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    // Null stands for the top level.
    void Relink(SceneObject* parent);
    void RelinkInPlace(SceneObject* parent);
    void Unlink();
    void RetireTree();
    void RefreshActivity();

    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Attachment>> attachments_;
    glm::vec3 degrees_{0};
    glm::mat3 rotation_{1};
    bool active_ = true;
    bool activeInHierarchy_ = false;
    // These two count only at the top level.
    bool kept_ = false;
    bool lent_ = false;
};

template <std::derived_from<Attachment> T>
T& SceneObject::Add()
{
    const auto attachment = std::make_shared<T>();
    Attach(attachment);
    return *attachment;
}

template <std::derived_from<Attachment> T>
T& SceneObject::Get() const
{
    const Handle<T> found = Find<T>();
    if (found == nullptr) {
        ThrowMissing(typeid(T));
    }
    return *found;
}

template <std::derived_from<Attachment> T>
Handle<T> SceneObject::Find() const
{
    for (const auto& attachment : attachments_) {
        if (T* found = dynamic_cast<T*>(attachment.get())) {
            return *found;
        }
    }
    return nullptr;
}

template <std::derived_from<Attachment> T>
Handle<T> SceneObject::FindInChildren() const
{
    Handle<T> found = Find<T>();
    for (auto child = children_.begin(); found == nullptr && child != children_.end(); ++child) {
        found = (*child)->FindInChildren<T>();
    }
    return found;
}

}
