#pragma once

#include "engine/base/Handle.h"

namespace Orvo {

class SceneObject;

// Something that a scene object carries and takes with it when it is destroyed.
class Attachment : public EngineObject {
public:
    [[nodiscard]] SceneObject& Owner() const;
};

}
