#pragma once

#include "core/async/OrvoTask.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

class Camera;
class DrawList;
struct DrawContext;

// Every scene object, and the scene that is loaded. Owned by the Engine.
class SceneGraph {
public:
    // Lets templates and scenes name T among their behaviours.
    template <std::derived_from<Behaviour> T>
    void RegisterBehaviour(std::string name)
    {
        behaviourTypes_[std::move(name)] = [] { return std::make_shared<T>(); };
    }

    // Replaces all that is not kept across scenes by the built-in scene. The second form does so in a later
    // frame. A missing or malformed scene throws, and leaves the old one standing.
    void LoadScene(std::string_view name);
    OrvoTask<> LoadSceneAsync(std::string name);

    // The first of that name, depth first, active or not.
    [[nodiscard]] Handle<SceneObject> Find(std::string_view name) const;
    [[nodiscard]] Handle<Camera> MainCamera() const { return mainCamera_; }
    [[nodiscard]] int ObjectCount() const;

    // Takes an object out of the cameras' sight and out of scene changes: a holder draws it instead.
    void Lend(SceneObject& object);
    // Draws a lent object with a unit to a design pixel, y up from the context's origin.
    void DrawLent(const SceneObject& object, DrawList& list, const DrawContext& context);

    // For effects, which must leave the game's own random numbers alone. The same in every run.
    [[nodiscard]] uint32_t NextEffectSeed() { return ++lastSeed_; }

    // The frame's steps, called by the Engine.
    void Update();
    void LateUpdate();
    // Draws the scene through the main camera. The context's transform takes pixels of the screen.
    void Draw(DrawList& list, const DrawContext& screen);
    void Quit();

private:
    friend class SceneObject;

    // Objects that are built but not yet part of the graph, so that a fault can simply drop them.
    struct Draft {
        std::vector<std::shared_ptr<SceneObject>> roots;
        std::vector<Handle<Behaviour>> behaviours;
    };

    [[nodiscard]] std::shared_ptr<SceneObject> Build(const ObjectDescription& description,
                                                     Draft& draft) const;
    void Adopt(const Draft& draft);
    void Wake(Behaviour& behaviour);
    void RunActiveBehaviours(void (Behaviour::*step)());

    std::vector<std::shared_ptr<SceneObject>> roots_;
    std::vector<Handle<Behaviour>> behaviours_;
    std::map<std::string, std::function<std::shared_ptr<Behaviour>()>> behaviourTypes_;
    Handle<Camera> mainCamera_;
    uint32_t lastSeed_ = 0;
};

}
