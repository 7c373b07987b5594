#pragma once

#include "core/async/OrvoTask.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <string_view>

namespace Orvo {

class Camera;
class DrawList;
struct DrawContext;

// Every scene object, and the scene that is loaded. Owned by the Engine.
class SceneGraph {
public:
    // Lets templates and scenes name T among their behaviours.
    template <std::derived_from<Behaviour> T>
    void RegisterBehaviour(std::string name);

    // Replaces all that is not kept across scenes by the built-in scene. The second form does so in a later
    // frame. A missing or malformed scene throws, and leaves the old one standing.
    void LoadScene(std::string_view name);
    OrvoTask<> LoadSceneAsync(std::string name);

    [[nodiscard]] Handle<SceneObject> Find(std::string_view name) const;
    [[nodiscard]] Handle<Camera> MainCamera() const;
    [[nodiscard]] int ObjectCount() const;

    // Takes an object out of the cameras' sight and out of scene changes: a holder draws it instead.
    void Lend(SceneObject& object);
    // Draws a lent object with a unit to a design pixel, y up from the context's origin.
    void DrawLent(const SceneObject& object, DrawList& list, const DrawContext& context);

    // The frame's steps, called by the Engine.
    void Update();
    void Animate(float seconds);
    void LateUpdate();
    void Draw(DrawList& list, const DrawContext& screen);
    void Quit();
};

}
