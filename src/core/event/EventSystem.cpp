/*
 * Builds lookup tables from a list of types and uses them to run systems and handlers. Add makes a
 * fresh Registry: it files the concrete types by marker attribute, then creates the systems, event
 * handlers and invoke handlers found under those markers. RegisterSystem puts an entity's instance
 * id in the queues its type needs, and Update, LateUpdate and Load each make one pass over a
 * queue, finding the entity again through Root. Passes and event publishing hold the Registry they
 * began with, since the code they call may replace it.
 */
#include "core/event/EventSystem.h"

#include "core/async/OrvoTaskHelper.h"
#include "core/collections/MultiDictionary.h"
#include "core/entity/Root.h"
#include "core/event/TypeSystems.h"
#include "core/pool/PooledCollection.h"

#include <fmt/core.h>

namespace Orvo {

namespace {

struct EventInfo {
    Ref<Orvo::IEvent> IEvent;
    Orvo::SceneType SceneType;
};

// Null when the type is not a T.
template <class T>
Ref<T> Instantiate(const Type& type)
{
    return type.CanCreate() ? type.CreateInstance().As<T>() : nullptr;
}

}

struct EventSystem::Registry {
    std::vector<Type> allTypes;
    UnOrderMultiMap<Type, Type> types;
    TypeSystems typeSystems;
    UnOrderMultiMap<const std::type_info*, EventInfo> allEvents;
    MultiDictionary<const std::type_info*, int32_t, Ref<IInvoke>> allInvokes;

    [[nodiscard]] const std::vector<Type>& Marked(const Type& marker) const
    {
        // Static, so that the reference returned for an unknown marker stays valid.
        static const std::vector<Type> None;
        const std::vector<Type>* marked = types[marker];
        return marked ? *marked : None;
    }

    void IndexMarkers()
    {
        for (const Type& type : allTypes) {
            for (const Type::Attribute& attribute : type.Attributes()) {
                const Type marker{*attribute.type};
                // A type that bears the same attribute twice is filed once. A handler with two
                // EventAttributes thus gets one instance, and AddEvents then reads both attributes
                // and adds two entries for it.
                if (!type.IsAbstract() && !types.Contains(marker, type)) {
                    types.Add(marker, type);
                }
            }
        }
    }

    void AddSystems()
    {
        for (const Type& type : Marked(Type::Of<ObjectSystemAttribute>())) {
            const Ref<ISystemType> system = Instantiate<ISystemType>(type);
            // A marked type that is not a system is passed over, whereas AddEvents and AddInvokes
            // throw for a wrong type.
            if (!system) {
                continue;
            }
            OneTypeSystems& systems = typeSystems.GetOrCreateOneTypeSystems(system->Type().Info());
            systems.Map.Add(&system->SystemType().Info(), system);
            // The cast would turn a negative index into a huge one, so this single comparison
            // keeps out values at both ends, and such a system sets no queue flag.
            if (const auto index = static_cast<size_t>(system->GetInstanceQueueIndex());
                index < systems.QueueFlag.size()) {
                systems.QueueFlag[index] = true;
            }
        }
    }

    void AddEvents()
    {
        for (const Type& type : Marked(Type::Of<EventAttribute>())) {
            const Ref<IEvent> handler = Instantiate<IEvent>(type);
            if (!handler) {
                throw Exception("type not is AEvent: " + type.Name());
            }
            for (const EventAttribute& marker : type.GetDeclaredAttributes<EventAttribute>()) {
                allEvents.Add(&handler->Type().Info(), {handler, marker.SceneType});
            }
        }
    }

    void AddInvokes()
    {
        for (const Type& type : Marked(Type::Of<InvokeAttribute>())) {
            const Ref<IInvoke> handler = Instantiate<IInvoke>(type);
            if (!handler) {
                throw Exception("type not is callback: " + type.Name());
            }
            for (const InvokeAttribute& marker : type.GetDeclaredAttributes<InvokeAttribute>()) {
                try {
                    // The key is the argument type together with the number: one argument type may
                    // have handlers for 1 and 2, but a second handler for 1 is refused.
                    allInvokes.Add(&handler->Type().Info(), marker.Type, handler);
                } catch (const DuplicateKeyException&) {
                    throw Exception(
                        fmt::format("action type duplicate: {0} {1}", handler->Type().Name(), marker.Type),
                        std::current_exception());
                }
            }
        }
    }
};

EventSystem::EventSystem() : registry_(std::make_shared<Registry>()) {}

void EventSystem::Add(std::vector<Type> addTypes)
{
    const auto registry = std::make_shared<Registry>();
    // Published before it is filled, so code that runs while systems and handlers are being
    // constructed already sees the new registry. IndexMarkers has to come before the other three
    // steps, which read the types it files.
    registry_ = registry;
    registry->allTypes = std::move(addTypes);
    registry->IndexMarkers();
    registry->AddSystems();
    registry->AddEvents();
    registry->AddInvokes();
}

const std::vector<Type>& EventSystem::GetTypes() const
{
    // The reference points into the current registry, so a caller should not keep it across a
    // later Add.
    return registry_->allTypes;
}

const std::vector<Type>& EventSystem::GetTypes(const Type& marker) const
{
    return registry_->Marked(marker);
}

const Type& EventSystem::GetType(std::string_view typeName) const
{
    for (const Type& type : registry_->allTypes) {
        if (type.FullName() == typeName) {
            return type;
        }
    }
    throw KeyNotFoundException(fmt::format("no type is registered as {}", typeName));
}

void EventSystem::RegisterSystem(const Entity& entity)
{
    const OneTypeSystems* systems = registry_->typeSystems.GetOneTypeSystems(typeid(entity));
    for (size_t index = 0; systems && index < queues_.size(); ++index) {
        if (systems->QueueFlag[index]) {
            // The queue holds the id and not a Ref, so waiting in it does not keep an entity
            // alive. Registering one entity twice would queue it twice and run its systems twice
            // in a pass.
            queues_[index].Enqueue(entity.InstanceId());
        }
    }
}

void EventSystem::Destroy(Entity& entity)
{
    RunSystems<IDestroySystem>(entity);
}

void EventSystem::Deserialize(Entity& entity)
{
    RunSystems<IDeserializeSystem>(entity);
}

void EventSystem::AddComponent(Entity& entity, Entity& component)
{
    RunSystems<IAddComponentSystem>(entity, component);
}

void EventSystem::GetComponent(Entity& entity, Entity& component)
{
    RunSystems<IGetComponentSystem>(entity, component);
}

template <class Interface>
void EventSystem::RunPass(InstanceQueueIndex index)
{
    // A system may call Add during the pass; this keeps the lists being walked alive, and the
    // whole pass works from one registry.
    const std::shared_ptr<const Registry> held = registry_;
    Queue<int64_t>& queue = queues_[static_cast<size_t>(index)];
    // The count is fixed at the start, so ids queued during the pass wait for the next one. With
    // three queued, of which one is dead and one adds a new entity, the loop takes three turns and
    // leaves three: two requeued and the new one. Root is tested each turn because a system may
    // end it.
    for (size_t left = queue.Count(); left > 0 && !queue.IsEmpty() && Root::Instance; --left) {
        const int64_t instanceId = queue.Dequeue();
        const Ref<Entity> found = Root::Instance->Get(instanceId);
        // Dropping the id here is how a disposed entity leaves the queue; nothing has to search
        // for it at disposal.
        if (!found) {
            continue;
        }
        Entity& entity = *found;
        const auto* systems = held->typeSystems.GetSystems(typeid(entity), typeid(Interface));
        if (!systems) {
            continue;
        }
        // Requeued before its systems run, so entities that they register line up behind it. If
        // they dispose this one, the id is dropped on the next pass.
        queue.Enqueue(instanceId);
        for (const Ref<ISystemType>& system : *systems) {
            Log::Guard([&] { static_cast<Interface&>(*system).Run(entity); });
        }
    }
}

void EventSystem::Update()
{
    RunPass<IUpdateSystem>(InstanceQueueIndex::Update);
}

void EventSystem::LateUpdate()
{
    RunPass<ILateUpdateSystem>(InstanceQueueIndex::LateUpdate);
}

void EventSystem::Load()
{
    RunPass<ILoadSystem>(InstanceQueueIndex::Load);
}

std::span<const Ref<ISystemType>> EventSystem::FindSystems(const Entity& entity,
                                                           const std::type_info& systemType) const
{
    // The span views the registry's own list and holds nothing, so it must not outlive that
    // registry.
    if (const auto* systems = registry_->typeSystems.GetSystems(typeid(entity), systemType)) {
        return *systems;
    }
    return {};
}

void EventSystem::StartHandlers(Scene& scene, const std::type_info& type, const void* event, Starter start,
                                std::vector<OrvoTask<>>* started) const
{
    const std::vector<EventInfo>* handlers = registry_->allEvents[&type];
    if (!handlers) {
        return;
    }
    // A handler may replace the registry, and the list being walked belongs to this one.
    const std::shared_ptr<const Registry> held = registry_;
    const Ref<Scene> heldScene = scene;
    for (const EventInfo& info : *handlers) {
        // An event on a Map scene starts the handlers registered for Map and for None, and skips
        // one registered for Gate.
        if (info.SceneType != scene.SceneType && info.SceneType != SceneType::None) {
            continue;
        }
        IEvent& handler = *info.IEvent;
        OrvoTask<> task = start(handler, scene, event);
        // A handler that returns no task is logged and left out, so that a null task never reaches
        // the list that is awaited.
        if (!task) {
            Log::Error("event error: " + Type{typeid(handler)}.Name());
        } else if (started) {
            // With a list, the caller awaits the tasks together; without one, each is set going
            // and nobody waits for it.
            started->push_back(std::move(task));
        } else {
            task.Coroutine();
        }
    }
}

OrvoTask<> EventSystem::StartAndAwaitHandlers(Scene& scene, const std::type_info& type, const void* event,
                                              Starter start) const
{
    if (!registry_->allEvents.contains(&type)) {
        return OrvoTask<>::CompletedTask();
    }
    const Ref<ListComponent<OrvoTask<>>> tasks = ListComponent<OrvoTask<>>::Create();
    StartHandlers(scene, type, event, start, tasks.Get());
    OrvoTask<> all = OrvoTaskHelper::WaitAll(*tasks);
    // The list is given up once WaitAll has returned, not when the tasks finish, so WaitAll may
    // not read it later.
    tasks->Dispose();
    return all;
}

Ref<IInvoke> EventSystem::FindInvoke(const std::type_info& argumentType, int32_t type) const
{
    if (const Ref<IInvoke>* handler = registry_->allInvokes.TryGetValue(&argumentType, type)) {
        return *handler;
    }
    const std::string name = Type{argumentType}.Name();
    // The number appears in the message only when the argument type has handlers but none for that
    // number. With a handler for 1 alone, asking for 2 reports the name and 2; a type with no
    // handlers is reported by name only.
    throw Exception(registry_->allInvokes.contains(&argumentType)
                        ? fmt::format("Invoke error: {0} {1}", name, type)
                        : "Invoke error: " + name);
}

void EventSystem::ThrowNotInvokeHandler(const std::type_info& named, int32_t type)
{
    throw Exception(fmt::format("Invoke error, not AInvokeHandler: {0} {1}", Type{named}.Name(), type));
}

}
