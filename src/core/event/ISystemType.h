#pragma once

#include "core/Object.h"
#include "core/reflection/Type.h"

#include <cstdint>

// The interfaces under which the event system files lifecycle systems. A system derives from one of
// the bases in Systems.h rather than from these.
namespace Orvo {

class Entity;

enum class InstanceQueueIndex : int32_t { None = -1, Update = 0, LateUpdate = 1, Load = 2, Max = 3 };

class ISystemType : public Object {
public:
    // The type of entity served.
    [[nodiscard]] virtual Orvo::Type Type() const = 0;
    [[nodiscard]] virtual Orvo::Type SystemType() const = 0;
    [[nodiscard]] virtual InstanceQueueIndex GetInstanceQueueIndex() const = 0;
};

// `Self` is the interface that derives from this, and makes each a type of its own.
template <class Self, InstanceQueueIndex QueueIndex, class... Args>
class ISystem : public ISystemType {
public:
    virtual void Run(Entity& entity, Args... args) = 0;

    [[nodiscard]] Orvo::Type SystemType() const final { return Orvo::Type{typeid(Self)}; }
    [[nodiscard]] InstanceQueueIndex GetInstanceQueueIndex() const final { return QueueIndex; }
};

template <class... Args>
class IAwakeSystem : public ISystem<IAwakeSystem<Args...>, InstanceQueueIndex::None, const Args&...> {};

class IUpdateSystem : public ISystem<IUpdateSystem, InstanceQueueIndex::Update> {};
class ILateUpdateSystem : public ISystem<ILateUpdateSystem, InstanceQueueIndex::LateUpdate> {};
class ILoadSystem : public ISystem<ILoadSystem, InstanceQueueIndex::Load> {};
class IDestroySystem : public ISystem<IDestroySystem, InstanceQueueIndex::None> {};
class IDeserializeSystem : public ISystem<IDeserializeSystem, InstanceQueueIndex::None> {};
class IAddComponentSystem : public ISystem<IAddComponentSystem, InstanceQueueIndex::None, Entity&> {};
class IGetComponentSystem : public ISystem<IGetComponentSystem, InstanceQueueIndex::None, Entity&> {};

}
