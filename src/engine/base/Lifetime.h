#pragma once

#include "engine/base/Handle.h"

#include <cstdint>
#include <memory>

namespace Orvo {

class Entity;

// Ties a callback to its owner, an engine object or an entity: the callback is dropped when the owner goes.
class Lifetime {
public:
    Lifetime(EngineObject& owner);
    Lifetime(const Entity& owner);

    [[nodiscard]] bool IsOver() const;

private:
    Handle<EngineObject> object_;
    std::weak_ptr<const Entity> entity_;
    int64_t instanceId_ = 0;
};

}
