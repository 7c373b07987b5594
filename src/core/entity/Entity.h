#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "core/entity/EntityMap.h"
#include "core/entity/EntityMarkers.h"
#include "core/event/EventSystem.h"

#include <cstdint>

namespace Orvo {

class Scene;

enum class EntityStatus : uint8_t {
    None = 0,
    IsFromPool = 1,
    IsRegister = 2,
    IsComponent = 4,
    // Made by the framework, not restored from data: no deserialize system runs for it.
    IsCreated = 8,
    IsNew = 16,
};

// As the first argument of AddChild or AddComponent, takes the entity from the ObjectPool and
// returns it there when it is disposed. Its own fields then keep their values from the last use.
struct FromPoolTag {};
constexpr FromPoolTag FromPool;

// A node of the tree that holds all state; its behaviour is in systems. A parent owns its children
// (by Id) and its components (by type), and links upward do not own. A disposed entity stays
// readable for the rest of the frame, and for as long as any Ref holds it. Main thread only.
class Entity : public DisposeObject {
public:
    // A child's key under its parent; a component has its parent's.
    int64_t Id = 0;

    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Different for each life of a pooled object; 0 outside a tree.
    [[nodiscard]] int64_t InstanceId() const { return instanceId_; }
    [[nodiscard]] bool IsDisposed() const { return instanceId_ == 0; }
    [[nodiscard]] bool HasStatus(EntityStatus flag) const
    {
        return (status_ & static_cast<uint8_t>(flag)) != 0;
    }

    [[nodiscard]] Ref<Entity> Parent() const { return parent_.lock(); }
    [[nodiscard]] Ref<Scene> Domain() const { return domain_.lock(); }

    // Valid until an entry is removed.
    [[nodiscard]] const EntityMap<int64_t>& Children() const;
    [[nodiscard]] const EntityMap<Type>& Components() const;

    // These make an entity, attach it, and run the awake systems that take exactly the types of `args`.
    template <class T, class... Args>
    Ref<T> AddChild(Args... args)
    {
        return Wake<T>(MakeChild(Type::Of<T>(), NewId(), false), args...);
    }

    template <class T, class... Args>
    Ref<T> AddChild(FromPoolTag, Args... args)
    {
        return Wake<T>(MakeChild(Type::Of<T>(), NewId(), true), args...);
    }

    template <class T, class... Args>
    Ref<T> AddChildWithId(int64_t id, Args... args)
    {
        return Wake<T>(MakeChild(Type::Of<T>(), id, false), args...);
    }

    template <class T, class... Args>
    Ref<T> AddChildWithId(int64_t id, FromPoolTag, Args... args)
    {
        return Wake<T>(MakeChild(Type::Of<T>(), id, true), args...);
    }

    template <class T, class... Args>
    Ref<T> AddComponent(Args... args)
    {
        return WakeComponent<T>(MakeComponent(Type::Of<T>(), false), args...);
    }

    template <class T, class... Args>
    Ref<T> AddComponent(FromPoolTag, Args... args)
    {
        return WakeComponent<T>(MakeComponent(Type::Of<T>(), true), args...);
    }

    Ref<Entity> AddComponent(const Type& type, bool isFromPool = false);

    // These take an existing entity from wherever it hangs. It is not woken again.
    Ref<Entity> AddChild(Ref<Entity> entity);
    Ref<Entity> AddComponent(Ref<Entity> component);

    // The lookups give null for what is absent or of another type.
    template <class T>
    Ref<T> GetComponent()
    {
        return StaticCast<T>(GetComponent(Type{typeid(T)}));
    }

    Ref<Entity> GetComponent(const Type& type);

    template <class T>
    [[nodiscard]] Ref<T> GetChild(int64_t id) const
    {
        return Children().Get(id).template As<T>();
    }

    template <class T>
    [[nodiscard]] Ref<T> GetParent() const
    {
        return Parent().template As<T>();
    }

    // Removing disposes.
    template <class T>
    void RemoveComponent()
    {
        RemoveComponent(Type{typeid(T)});
    }

    void RemoveComponent(const Type& type);
    void RemoveComponent(const Ref<Entity>& component);
    void RemoveChild(int64_t id);

    // Disposes the children and then the components, newest first, and then runs the destroy
    // systems, for which the parent and the domain still answer.
    void Dispose() override;

protected:
    [[nodiscard]] virtual std::string ViewName() const;

    // For an entity restored from data: these join its live maps when it first gets a domain.
    void RestoreChild(const Ref<Entity>& child);
    void RestoreComponent(const Ref<Entity>& component);

private:
    friend class Scene;

    template <class Key>
    struct Members {
        Ref<EntityMap<Key>> live;
        // Those that derive from ISerializeToEntity.
        Ref<EntityMap<Key>> db;
    };

    template <class T, class... Args>
    static Ref<T> Wake(Ref<Entity> entity, const Args&... args)
    {
        EventSystem::Instance->Awake(*entity, args...);
        return StaticCast<T>(std::move(entity));
    }

    template <class T, class... Args>
    Ref<T> WakeComponent(const Ref<Entity>& component, const Args&... args)
    {
        Ref<T> woken = Wake<T>(component, args...);
        AnnounceComponent(*component);
        return woken;
    }

    [[nodiscard]] static int64_t NewId();
    [[nodiscard]] static Ref<Entity> Create(const Type& type, bool isFromPool);
    Ref<Entity> MakeChild(const Type& type, int64_t id, bool isFromPool);
    Ref<Entity> MakeComponent(const Type& type, bool isFromPool);
    void AnnounceComponent(Entity& component);

    void SetStatus(EntityStatus flag, bool isSet = true);
    void AttachTo(Entity& parent, bool asComponent);
    void RequireFreePlace(const Entity& member, bool asComponent) const;
    void Adopt(Entity& member, bool asComponent);
    void Disown(const Entity& member);
    void SetDomain(const Ref<Scene>& domain);
    void Register(int64_t instanceId);
    void DisposeMembers();

    int64_t instanceId_ = 0;
    uint8_t status_ = 0;
    std::weak_ptr<Entity> parent_;
    std::weak_ptr<Scene> domain_;
    Members<int64_t> children_;
    Members<Type> components_;
};

}
