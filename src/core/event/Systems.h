#pragma once

#include "core/entity/Entity.h"
#include "core/event/ISystemType.h"

// The bases of lifecycle systems. A system is a stateless class with one hook for one type of
// entity, registered with ObjectSystemAttribute; one object of it serves every such entity.
namespace Orvo {

template <class T, class Interface>
class SystemOf : public Interface {
public:
    [[nodiscard]] Orvo::Type Type() const final { return Orvo::Type{typeid(T)}; }
};

// Runs only when the entity is made with arguments of exactly these types.
template <class T, class... Args>
class AwakeSystem : public SystemOf<T, IAwakeSystem<std::decay_t<Args>...>> {
public:
    void Run(Entity& entity, const std::decay_t<Args>&... args) final
    {
        Awake(static_cast<T&>(entity), args...);
    }
    virtual void Awake(T& self, Args... args) = 0;
};

template <class T>
class UpdateSystem : public SystemOf<T, IUpdateSystem> {
public:
    void Run(Entity& entity) final { Update(static_cast<T&>(entity)); }
    virtual void Update(T& self) = 0;
};

template <class T>
class LateUpdateSystem : public SystemOf<T, ILateUpdateSystem> {
public:
    void Run(Entity& entity) final { LateUpdate(static_cast<T&>(entity)); }
    virtual void LateUpdate(T& self) = 0;
};

template <class T>
class LoadSystem : public SystemOf<T, ILoadSystem> {
public:
    void Run(Entity& entity) final { Load(static_cast<T&>(entity)); }
    virtual void Load(T& self) = 0;
};

// Runs only for an entity that derives from IDestroy.
template <class T>
class DestroySystem : public SystemOf<T, IDestroySystem> {
public:
    void Run(Entity& entity) final { Destroy(static_cast<T&>(entity)); }
    virtual void Destroy(T& self) = 0;
};

template <class T>
class DeserializeSystem : public SystemOf<T, IDeserializeSystem> {
public:
    void Run(Entity& entity) final { Deserialize(static_cast<T&>(entity)); }
    virtual void Deserialize(T& self) = 0;
};

// Runs only for an owner that derives from IAddComponent.
template <class T>
class AddComponentSystem : public SystemOf<T, IAddComponentSystem> {
public:
    void Run(Entity& entity, Entity& component) final { AddComponent(static_cast<T&>(entity), component); }
    virtual void AddComponent(T& self, Entity& component) = 0;
};

// Runs only for an owner that derives from IGetComponent.
template <class T>
class GetComponentSystem : public SystemOf<T, IGetComponentSystem> {
public:
    void Run(Entity& entity, Entity& component) final { GetComponent(static_cast<T&>(entity), component); }
    virtual void GetComponent(T& self, Entity& component) = 0;
};

}
