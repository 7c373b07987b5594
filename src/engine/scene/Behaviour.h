#pragma once

#include "engine/scene/Attachment.h"

namespace Orvo {

class JsonNode;

// Code on a scene object. A fault in one of its steps is logged and the frame goes on.
class Behaviour : public Attachment {
public:
    // Takes the settings that a template gives it, before Awake.
    virtual void Configure(const JsonNode& /*settings*/) {}

    // Runs inside the call that adds it, or once its whole template or scene has been built.
    virtual void Awake() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationQuit() {}
};

}
