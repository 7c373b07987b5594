/*
 * Builds scenes and templates into objects, runs their behaviours and draws them through the main
 * camera. New objects are first assembled in a draft, which Adopt then makes part of the graph,
 * activates and wakes, in that order. The graph owns the top-level objects, and these own what is
 * below them; behaviours are also listed flat, by handle, for the frame's steps. Since behaviour
 * code may create or destroy objects at any step, the loops here work on copies, by index, or
 * check each handle at its turn.
 */
#include "engine/scene/SceneGraph.h"

#include "core/Exception.h"
#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/assets/PackageManager.h"
#include "engine/scene/attachments/Camera.h"
#include "engine/scene/templates/ObjectDescription.h"
#include "engine/scene/templates/SceneAsset.h"
#include "engine/scene/view/SceneView.h"
#include "engine/scene/view/Vignette.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

Handle<SceneObject> FindNamed(SceneObject& object, std::string_view name)
{
    Handle<SceneObject> found = object.name == name ? Handle<SceneObject>(object) : nullptr;
    for (int index = 0; !found && index < object.ChildCount(); ++index) {
        found = FindNamed(object.ChildAt(index), name);
    }
    return found;
}

// Counts the object itself too, so one with two childless children gives 3.
int CountTree(const SceneObject& object)
{
    int count = 1;
    for (int index = 0; index < object.ChildCount(); ++index) {
        count += CountTree(object.ChildAt(index));
    }
    return count;
}

}

void SceneGraph::LoadScene(std::string_view name)
{
    const std::string address = fmt::format("Scenes/{}", name);
    const auto scene = Engine::Get().Packages().Builtin()->Load<SceneAsset>(address).Get<SceneAsset>();
    if (!scene) {
        throw KeyNotFoundException(fmt::format(R"(there is no scene "{}")", name));
    }
    // The new scene is built in full before the old one is touched, so a fault in a description
    // throws while the old scene still stands.
    Draft draft;
    for (const ObjectDescription& description : scene->objects) {
        draft.roots.push_back(Build(description, draft));
    }

    // Destroy removes the root from roots_, so the loop walks a copy.
    for (const auto& root : std::vector(roots_)) {
        if (!root->kept_ && !root->lent_) {
            root->Destroy();
        }
    }
    // The camera is chosen before Adopt, so that Awake already sees the new one. If the new scene
    // has none, the handle is left as it was, and a camera on a kept object goes on serving.
    for (const auto& root : draft.roots) {
        if (const Handle<Camera> camera = root->FindInChildren<Camera>()) {
            mainCamera_ = camera;
            break;
        }
    }
    Adopt(draft);
}

// The name is taken by value because the coroutine uses it after the caller has moved on.
OrvoTask<> SceneGraph::LoadSceneAsync(std::string name)
{
    co_await Engine::Get().NextFrame();
    LoadScene(name);
}

std::shared_ptr<SceneObject> SceneGraph::Build(const ObjectDescription& description, Draft& draft) const
{
    auto object = std::make_shared<SceneObject>();
    object->name = description.name;
    object->active_ = description.active;
    object->localPosition = description.position;
    object->localScale = description.scale;
    object->SetLocalRotation(description.rotation);
    for (const auto& attach : description.attachments) {
        attach(*object);
    }
    // Behaviours are added by hand here, since SceneObject::Attach would wake them at once. They
    // go into the draft instead, an object's own ahead of its children's, and Awake waits until
    // the whole tree exists.
    for (const JsonNode& settings : description.behaviours) {
        const auto type = behaviourTypes_.find(settings["type"].As<std::string>());
        if (type == behaviourTypes_.end()) {
            settings["type"].Fail("no such behaviour is registered");
        }
        const std::shared_ptr<Behaviour> behaviour = type->second();
        behaviour->owner_ = object.get();
        object->attachments_.push_back(behaviour);
        behaviour->Configure(settings);
        draft.behaviours.emplace_back(*behaviour);
    }
    for (const ObjectDescription& child : description.children) {
        object->children_.push_back(Build(child, draft));
        object->children_.back()->parent_ = object.get();
    }
    return object;
}

void SceneGraph::Adopt(const Draft& draft)
{
    for (const auto& root : draft.roots) {
        roots_.push_back(root);
        root->RefreshActivity();
    }
    // By now all the roots are in the graph, so Awake can find any object of the scene. Behaviours
    // on inactive objects are woken as well, and one that an earlier Awake destroyed is passed
    // over.
    for (const Handle<Behaviour>& behaviour : draft.behaviours) {
        if (behaviour) {
            Wake(*behaviour);
        }
    }
}

void SceneGraph::Wake(Behaviour& behaviour)
{
    // Listed before Awake runs, so a behaviour whose Awake fails still gets its later steps.
    behaviours_.emplace_back(behaviour);
    Log::Guard([&] { behaviour.Awake(); });
}

Handle<SceneObject> SceneGraph::Find(std::string_view name) const
{
    for (const auto& root : roots_) {
        if (Handle<SceneObject> found = FindNamed(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

int SceneGraph::ObjectCount() const
{
    int count = 0;
    for (const auto& root : roots_) {
        count += CountTree(*root);
    }
    return count;
}

void SceneGraph::Lend(SceneObject& object)
{
    object.Relink(nullptr);
    // Set after Relink, which clears the flag when it moves the object. Putting the object under
    // another parent later ends the loan in the same way.
    object.lent_ = true;
}

void SceneGraph::DrawLent(const SceneObject& object, DrawList& list, const DrawContext& context)
{
    DrawContext world = context;
    // Flips the y axis, as the context's y runs down and the object's runs up.
    world.transform.y = -world.transform.y;
    SceneView view(world);
    view.AddTree(object);
    view.Draw(list);
}

void SceneGraph::Update()
{
    // The list shrinks only here, before the pass, so indices hold while the steps run.
    std::erase_if(behaviours_, [](const Handle<Behaviour>& behaviour) { return !behaviour; });
    RunActiveBehaviours(&Behaviour::Update);
}

void SceneGraph::LateUpdate()
{
    RunActiveBehaviours(&Behaviour::LateUpdate);
}

void SceneGraph::Quit()
{
    // A copy, because a behaviour may add others as it quits. Inactive ones are told too.
    for (const Handle<Behaviour>& behaviour : std::vector(behaviours_)) {
        if (behaviour) {
            Log::Guard([&] { behaviour->OnApplicationQuit(); });
        }
    }
}

void SceneGraph::RunActiveBehaviours(void (Behaviour::*step)())
{
    // By index, since a step may add behaviours. Those sit this pass out.
    const size_t count = behaviours_.size();
    for (size_t index = 0; index < count; ++index) {
        // Checked at its turn, since an earlier step may have destroyed or deactivated it.
        if (behaviours_[index] && behaviours_[index]->Owner().IsActiveInHierarchy()) {
            Behaviour& behaviour = *behaviours_[index];
            Log::Guard([&] { (behaviour.*step)(); });
        }
    }
}

void SceneGraph::Draw(DrawList& list, const DrawContext& screen)
{
    if (!mainCamera_) {
        return;
    }
    const Camera& camera = *mainCamera_;
    const Screen& display = Engine::Get().GetScreen();
    const Rect area{{0, 0}, {display.width, display.height}};
    list.AddRect(area, {screen.transform, screen.clip, camera.background});

    // Pixels to a world unit: the camera sees twice its orthographicSize from top to bottom, so a
    // height of 1334 and a size of 6.67 give 100.
    const float scale = area.size.y / (2 * camera.orthographicSize);
    const glm::vec3 eye = camera.Owner().WorldPosition();
    // Takes the eye to the centre of the screen and turns y downwards. On a 750 by 1334 screen at
    // scale 100, the eye lands at (375, 667) and a point one unit above it at (375, 567).
    const Affine lens{{scale, 0}, {0, -scale}, area.Centre() + glm::vec2(-eye.x, eye.y) * scale};
    SceneView view({screen.transform * lens, screen.clip, screen.tint});
    for (const auto& root : roots_) {
        if (!root->lent_) {
            view.AddTree(*root);
        }
    }
    view.Draw(list);
    if (camera.postProcessing) {
        DrawVignette(list, area, screen, view.vignette);
    }
}

}
