#pragma once

#include "engine/scene/view/Placement.h"

#include <vector>

namespace Orvo {

class Renderer;
class SceneObject;

// One picture of some scene objects: it gathers their renderers, and draws them by sorting order, then from
// far to near, then in tree order. It lives for one call.
class SceneView {
public:
    // The context's transform takes the world's x and y.
    explicit SceneView(const DrawContext& world) : world_(world) {}

    void AddTree(const SceneObject& root);
    void Add(const Renderer& renderer, const Placement& placement);
    void Draw(DrawList& list);

    // The strongest of the volumes that were met.
    float vignette = 0;

private:
    struct Item {
        const Renderer* renderer;
        Placement placement;
    };

    void Visit(const SceneObject& object, const Placement& parent);
    [[nodiscard]] static std::vector<const Item*> WithoutCovered(const std::vector<const Item*>& items);

    DrawContext world_;
    std::vector<Item> items_;
};

}
