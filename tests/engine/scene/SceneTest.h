/*
 * Gives scene tests short ways to load assets, build children and draw one object by itself.
 * Drawing goes through a single list owned by the fixture, which is refilled on each call, and
 * DrawnSprites reads its names from that same list.
 */
#pragma once

#include "engine/EngineFixture.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/renderers/SpriteRenderer.h"
#include "support/IsNear.h"

namespace Orvo {

// Makes scene objects from the Showcase assets, and draws them a unit to 100 pixels.
class SceneTest : public EngineFixture {
protected:
    template <Asset T>
    [[nodiscard]] static Ref<const T> Showcase(const std::string& name)
    {
        return Engine::Get().Packages().Builtin()->Load<T>("Showcase/" + name).template Get<T>();
    }

    static SceneObject& Child(SceneObject& parent, std::string name = {})
    {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetParent(parent);
        return object;
    }

    [[nodiscard]] static SceneGraph& Scenes() { return Engine::Get().Scenes(); }

    // With the origin in the middle of 1000 by 1000 pixels.
    const DrawList& DrawAlone(const SceneObject& object)
    {
        // The returned reference is to this same list, so a later draw changes an earlier result;
        // copy what must be kept.
        list_.Reset({1000, 1000});
        // The matrix takes the point (2, 0) to pixel (700, 500).
        Scenes().DrawLent(object, list_,
                          {.transform = {{100, 0}, {0, 100}, {500, 500}}, .clip = {{0, 0}, {1000, 1000}}});
        return list_;
    }

    [[nodiscard]] std::vector<std::string> DrawnSprites(const SceneObject& object)
    {
        std::vector<std::string> names;
        for (const DrawBatch& batch : DrawAlone(object).Batches()) {
            // Needs batches painted from sprites, as it follows the sprite pointer unchecked.
            names.push_back(batch.paint.sprite->name);
        }
        return names;
    }

private:
    DrawList list_;
};

}
