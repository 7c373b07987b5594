/*
 * Keeps the tree of objects consistent while they are created, moved, switched on and off, and
 * destroyed. Every change of parent goes through Relink, which refuses cycles, hands over
 * ownership and refreshes activity; RelinkInPlace wraps it to work out a new local transform.
 * Whether an object is active in the hierarchy is stored and pushed down the tree on a change,
 * whereas world poses are computed from the parents at each call.
 */
#include "engine/scene/SceneObject.h"

#include "core/Exception.h"
#include "engine/Engine.h"
#include "engine/scene/SceneGraph.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <boost/core/demangle.hpp>
#include <fmt/format.h>
#include <glm/gtx/euler_angles.hpp>

#include <algorithm>

namespace Orvo {

namespace {

SceneGraph& Graph()
{
    return Engine::Get().Scenes();
}

}

SceneObject& SceneObject::Create(std::string name)
{
    const auto object = std::make_shared<SceneObject>();
    object->name = std::move(name);
    Graph().Adopt({.roots = {object}});
    return *object;
}

SceneObject& SceneObject::Instantiate(const Ref<const Prefab>& prefab)
{
    if (!prefab) {
        throw ArgumentException("the template to instantiate is null");
    }
    SceneGraph::Draft draft;
    draft.roots.push_back(Graph().Build(prefab->Root(), draft));
    Graph().Adopt(draft);
    return *draft.roots.front();
}

void SceneObject::Destroy()
{
    if (!IsDestroyed()) {
        // Only the top of the tree is unlinked; the objects below stay linked to one another.
        // Retiring comes first, because Unlink drops the pointer by which the parent or the graph
        // owns this object.
        RetireTree();
        Unlink();
    }
}

void SceneObject::RetireTree()
{
    Retire();
    activeInHierarchy_ = false;
    for (const auto& attachment : attachments_) {
        attachment->Retire();
    }
    for (const auto& child : children_) {
        child->RetireTree();
    }
}

void SceneObject::KeepAcrossScenes()
{
    // The flag has to follow the move, which clears it. An object already at the top level only
    // gets the flag.
    RelinkInPlace(nullptr);
    kept_ = true;
}

void SceneObject::SetActive(bool active)
{
    active_ = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity()
{
    const bool active = active_ && !IsDestroyed() && (parent_ == nullptr || parent_->activeInHierarchy_);
    // What lies below depends on this value, so if it has not changed there is nothing to pass on.
    // Activating an object under an inactive parent stops here, and the parent's own activation
    // reaches it later.
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    if (active) {
        for (const auto& attachment : attachments_) {
            attachment->OnActivated();
        }
    }
    for (const auto& child : children_) {
        child->RefreshActivity();
    }
}

Handle<SceneObject> SceneObject::Parent() const
{
    return parent_ ? Handle<SceneObject>(*parent_) : nullptr;
}

void SceneObject::SetParent(SceneObject& parent)
{
    Relink(&parent);
}

void SceneObject::MoveUnder(SceneObject& parent)
{
    RelinkInPlace(&parent);
}

void SceneObject::Relink(SceneObject* parent)
{
    // Giving an object the parent it already has leaves its place among its siblings alone.
    if (IsDestroyed() || parent == parent_) {
        return;
    }
    // Walks up from the new parent, and meets this object if the move would close a loop. Nothing
    // has changed yet, so the throw leaves the tree as it was.
    for (const SceneObject* above = parent; above; above = above->parent_) {
        if (above == this) {
            throw InvalidOperationException(
                fmt::format(R"(the object "{}" cannot be put under itself)", name));
        }
    }
    if (parent && parent->IsDestroyed()) {
        Destroy();
        return;
    }
    // Unlink erases the owning pointer, so this one keeps the object alive until the new list
    // takes it.
    auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
    Unlink();
    parent_ = parent;
    // Both flags end with any move, so callers that want one set it afterwards.
    kept_ = lent_ = false;
    (parent ? parent->children_ : Graph().roots_).push_back(std::move(self));
    RefreshActivity();
}

void SceneObject::RelinkInPlace(SceneObject* parent)
{
    if (parent == parent_) {
        return;
    }
    const glm::vec3 position = WorldPosition();
    glm::mat3 rotation{1};
    glm::vec3 scale{1};
    // Rotation and scale are gathered separately up the old chain, before Relink replaces it.
    // Scales of 2 and 3 along it give 6.
    for (const SceneObject* object = this; object; object = object->parent_) {
        rotation = object->rotation_ * rotation;
        scale *= object->localScale;
    }

    Relink(parent);

    // At the top level the frame is the identity, and the world values become the local ones.
    // Relink may also have destroyed the object, when the new parent was destroyed.
    const Pose frame = parent ? parent->WorldPose() : Pose{};
    // Under a parent that is scaled to nothing, no local transform gives the old one back.
    if (IsDestroyed() || !std::isnormal(glm::determinant(frame.axes))) {
        return;
    }
    glm::mat3 frameRotation{1};
    for (const SceneObject* object = parent; object; object = object->parent_) {
        frameRotation = object->rotation_ * frameRotation;
        // Divides the new parents' scale out again: an object of world scale 2 that moves under a
        // parent of scale 4 gets a local scale of 0.5.
        scale /= object->localScale;
    }
    glm::vec3 radians{0};
    // The transpose of a rotation is its inverse, so this is the world rotation as seen from the
    // new parent. The angles must come out in the same Y, X, Z order that SetLocalRotation
    // composes.
    glm::extractEulerAngleYXZ(glm::mat4(glm::transpose(frameRotation) * rotation), radians.y, radians.x,
                              radians.z);
    // Undoes the parent's pose: under an unrotated parent at x = 4 with scale 2, a world x of 10
    // becomes (10 - 4) / 2 = 3.
    localPosition = glm::inverse(frame.axes) * (position - frame.origin);
    localScale = scale;
    SetLocalRotation(glm::degrees(radians));
}

void SceneObject::Unlink()
{
    auto& siblings = parent_ ? parent_->children_ : Graph().roots_;
    parent_ = nullptr;
    // From the back, where a new object is.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(),
                                    [this](const auto& one) { return one.get() == this; });
    // An object still being built is in no list yet, and there is nothing to erase.
    if (place != siblings.rend()) {
        // The base of a reverse iterator points one past its element, hence the step back.
        siblings.erase(std::prev(place.base()));
    }
}

std::vector<Handle<SceneObject>> SceneObject::Children() const
{
    std::vector<Handle<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        children.emplace_back(*child);
    }
    return children;
}

SceneObject& SceneObject::ChildAt(int index) const
{
    if (index < 0 || index >= ChildCount()) {
        throw IndexOutOfRangeException(
            fmt::format(R"(there is no child {} among the {} of "{}")", index, ChildCount(), name));
    }
    return *children_[index];
}

SceneObject& SceneObject::Child(std::string_view childName) const
{
    const Handle<SceneObject> child = FindChild(childName);
    if (child == nullptr) {
        throw KeyNotFoundException(fmt::format(R"(there is no child "{}" in "{}")", childName, name));
    }
    return *child;
}

Handle<SceneObject> SceneObject::FindChild(std::string_view childName) const
{
    // Among children of the same name, the earliest wins.
    const auto child = std::ranges::find(children_, childName, &SceneObject::name);
    return child != children_.end() ? Handle<SceneObject>(**child) : nullptr;
}

void SceneObject::SetLocalRotation(glm::vec3 degrees)
{
    // The angles and the matrix are two forms of one rotation and must change together. The matrix
    // is rebuilt only when the angles differ.
    if (degrees != degrees_) {
        const glm::vec3 radians = glm::radians(degrees);
        degrees_ = degrees;
        // Turns a point about z first, then x, then y.
        rotation_ = glm::mat3(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
    }
}

glm::vec3 SceneObject::WorldPosition() const
{
    return WorldPose().origin;
}

Pose SceneObject::LocalPose() const
{
    // Scaling the columns of the rotation applies the scale first, along the object's own axes,
    // and then the rotation.
    return {{rotation_[0] * localScale.x, rotation_[1] * localScale.y, rotation_[2] * localScale.z},
            localPosition};
}

Pose SceneObject::WorldPose() const
{
    // Nothing is cached, so a direct write to localPosition or localScale on any parent shows at
    // the next call.
    return parent_ ? parent_->WorldPose() * LocalPose() : LocalPose();
}

void SceneObject::Attach(std::shared_ptr<Attachment> attachment)
{
    // The owner is set before Wake, as Awake may already ask for it.
    attachment->owner_ = this;
    attachments_.push_back(attachment);
    if (IsDestroyed()) {
        // An attachment put on a destroyed object is retired with it, and its Awake does not run.
        attachment->Retire();
    } else if (auto* behaviour = dynamic_cast<Behaviour*>(attachment.get())) {
        Graph().Wake(*behaviour);
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw KeyNotFoundException(
        fmt::format(R"(the object "{}" has no {})", name, boost::core::demangle(type.name())));
}

}
