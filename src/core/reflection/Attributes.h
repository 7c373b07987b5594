#pragma once

#include "core/entity/SceneType.h"

#include <cstdint>

namespace Orvo {

// The root of the markers that Assembly::Add attaches to a type and the event system indexes.
struct BaseAttribute {};

// Marks a lifecycle system.
struct ObjectSystemAttribute : BaseAttribute {};

// Marks an event handler for the scenes of one type, or for all with SceneType::None.
struct EventAttribute : BaseAttribute {
    explicit EventAttribute(Orvo::SceneType sceneType) : SceneType(sceneType) {}

    Orvo::SceneType SceneType;
};

// Marks an invoke handler and gives the number under which it is called.
struct InvokeAttribute : BaseAttribute {
    explicit InvokeAttribute(int32_t type = 0) : Type(type) {}

    int32_t Type;
};

// Marks a configuration class.
struct ConfigAttribute : BaseAttribute {};

// Indexed like the others; nothing reads that index.
struct EnableClassAttribute : BaseAttribute {};

}
