#pragma once

#include "core/async/OrvoTask.h"
#include "core/collections/Queue.h"
#include "core/event/AEvent.h"
#include "core/event/AInvokeHandler.h"
#include "core/event/ISystemType.h"
#include "core/reflection/Attributes.h"
#include "core/world/Singleton.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace Orvo {

// Turns the registered types into behaviour: it runs the lifecycle systems of entities, publishes
// events and calls invoke handlers. The World's first singleton; main thread only.
class EventSystem : public Singleton<EventSystem>, public ISingletonUpdate, public ISingletonLateUpdate {
public:
    EventSystem();

    // Rebuilds every registry from these types alone. Their order is the order in which the systems
    // of an entity, and the handlers of an event, run.
    void Add(std::vector<Type> addTypes);

    [[nodiscard]] const std::vector<Type>& GetTypes() const;

    // The types that carry the marker and are not abstract.
    [[nodiscard]] const std::vector<Type>& GetTypes(const Type& marker) const;

    // By full name; throws KeyNotFoundException.
    [[nodiscard]] const Type& GetType(std::string_view typeName) const;

    // Queues the entity for the passes for which its type has systems.
    void RegisterSystem(const Entity& entity);

    // A system that throws is logged, and the rest still run.
    template <class... Args>
    void Awake(Entity& entity, const Args&... args)
    {
        RunSystems<IAwakeSystem<Args...>>(entity, args...);
    }

    void Destroy(Entity& entity);
    using Singleton::Destroy;
    void Deserialize(Entity& entity);
    void AddComponent(Entity& entity, Entity& component);
    void GetComponent(Entity& entity, Entity& component);

    // An entity made during a pass is first visited by the next.
    void Update() override;
    void LateUpdate() override;
    void Load();

    // Starts the handlers for the scene's type in order, each running up to its first wait. Their
    // faults are logged and never reach the publisher.
    template <class T>
    void Publish(Scene& scene, const T& a)
    {
        StartHandlers(scene, typeid(T), &a, &Start<T>, nullptr);
    }

    // The same, ending as OrvoTaskHelper::WaitAll of the handlers does.
    template <class T>
    OrvoTask<> PublishAsync(Scene& scene, const T& a)
    {
        return StartAndAwaitHandlers(scene, typeid(T), &a, &Start<T>);
    }

    // Calls the AInvokeHandler<A, T> filed under `type`. Throws when there is none.
    template <class A, class T = void>
    T Invoke(int32_t type, A args)
    {
        const Ref<IInvoke> found = FindInvoke(typeid(A), type);
        auto* handler = dynamic_cast<AInvokeHandler<A, T>*>(found.Get());
        if (!handler) {
            ThrowNotInvokeHandler(std::is_void_v<T> ? typeid(A) : typeid(T), type);
        }
        return handler->Handle(std::move(args));
    }

    template <class A, class T = void>
    T Invoke(A args)
    {
        return Invoke<A, T>(0, std::move(args));
    }

private:
    struct Registry;

    // Gives an empty task when the handler is not one of this event.
    using Starter = OrvoTask<> (*)(IEvent& handler, Scene& scene, const void* event);

    template <class T>
    static OrvoTask<> Start(IEvent& handler, Scene& scene, const void* event)
    {
        auto* typed = dynamic_cast<AEvent<T>*>(&handler);
        return typed ? typed->Handle(scene, *static_cast<const T*>(event)) : OrvoTask<>{};
    }

    template <class Interface, class... Args>
    void RunSystems(Entity& entity, Args&... args)
    {
        const std::shared_ptr<const Registry> held = registry_;
        for (const Ref<ISystemType>& system : FindSystems(entity, typeid(Interface))) {
            Log::Guard([&] { static_cast<Interface&>(*system).Run(entity, args...); });
        }
    }

    template <class Interface>
    void RunPass(InstanceQueueIndex index);

    [[nodiscard]] std::span<const Ref<ISystemType>> FindSystems(const Entity& entity,
                                                                const std::type_info& systemType) const;
    void StartHandlers(Scene& scene, const std::type_info& type, const void* event, Starter start,
                       std::vector<OrvoTask<>>* started) const;
    OrvoTask<> StartAndAwaitHandlers(Scene& scene, const std::type_info& type, const void* event,
                                     Starter start) const;
    [[nodiscard]] Ref<IInvoke> FindInvoke(const std::type_info& argumentType, int32_t type) const;
    [[noreturn]] static void ThrowNotInvokeHandler(const std::type_info& named, int32_t type);

    // Every dispatch holds the registry, because what it calls may replace it or close the World.
    std::shared_ptr<const Registry> registry_;
    std::array<Queue<int64_t>, static_cast<size_t>(InstanceQueueIndex::Max)> queues_;
};

}
