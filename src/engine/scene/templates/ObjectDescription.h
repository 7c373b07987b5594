#pragma once

#include "engine/assets/JsonNode.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvo {

class Package;
class SceneObject;

// An object of a template or scene, with those below it. All reading and checking is done once, here, and
// it holds the assets that it names.
struct ObjectDescription {
    [[nodiscard]] static ObjectDescription Read(const JsonNode& node, Package& package);

    std::string name;
    bool active = true;
    glm::vec3 position{0};
    glm::vec3 rotation{0};
    glm::vec3 scale{1};
    // Each adds one attachment to a new object.
    std::vector<std::function<void(SceneObject&)>> attachments;
    // Their types belong to the game, so they are looked up and read at each instantiation.
    std::vector<JsonNode> behaviours;
    std::vector<ObjectDescription> children;
};

}
