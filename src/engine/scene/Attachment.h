#pragma once

#include "engine/base/Handle.h"

namespace Orvo {

class SceneObject;
class SceneView;
struct Placement;

// Something that a scene object carries and takes with it when it is destroyed.
class Attachment : public EngineObject {
public:
    [[nodiscard]] SceneObject& Owner() const { return *owner_; }

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class SceneView;

    // Its object has become active in the hierarchy.
    virtual void OnActivated() {}
    // Adds what it contributes to a picture.
    virtual void Show(SceneView& /*view*/, const Placement& /*placement*/) const {}

    SceneObject* owner_ = nullptr;
};

}
