#include "engine/base/Lifetime.h"

#include "core/entity/Entity.h"

namespace Orvo {

Lifetime::Lifetime(EngineObject& owner) : object_(owner) {}

Lifetime::Lifetime(const Entity& owner)
    : entity_(std::shared_ptr<const Entity>(owner.shared_from_this(), &owner)),
      instanceId_(owner.InstanceId())
{
}

bool Lifetime::IsOver() const
{
    if (instanceId_ == 0) {
        return !object_;
    }
    // A pooled entity that is in use again has another id.
    const std::shared_ptr<const Entity> entity = entity_.lock();
    return !entity || entity->InstanceId() != instanceId_;
}

}
