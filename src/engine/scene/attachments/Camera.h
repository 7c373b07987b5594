#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Attachment.h"

#include <vector>

namespace Orvo {

enum class CameraRenderType { Base, Overlay };

// An orthographic view. A base camera clears the screen and draws the scene, and then the cameras of its
// stack draw over it; the UI is drawn when its stage camera is on the main camera's stack, or is a base
// camera itself.
class Camera : public Attachment {
public:
    // Half the height seen, in units.
    float orthographicSize = 5;
    Color background{0, 0, 0, 1};
    CameraRenderType renderType = CameraRenderType::Base;
    bool postProcessing = false;
    std::vector<Handle<Camera>> stack;
};

}
