/*
 * Keeps the tree of entities: attaches and detaches children and components, spreads a scene as
 * the domain through a subtree, and takes entities down again. A new attachment goes through
 * AttachTo, which checks it, leaves the old parent, enters the maps of the new one and then calls
 * SetDomain. The first domain registers an entity and adopts its restored members; a later one
 * only replaces the domain. The live maps hold what is attached, the db maps what was restored or
 * implements ISerializeToEntity. Dispose unregisters first, then takes the members down, runs the
 * destroy system and leaves the parent.
 */
#include "core/entity/Entity.h"

#include "core/entity/Root.h"
#include "core/id/IdGenerater.h"
#include "core/pool/ObjectPool.h"
#include "core/world/World.h"

#include <fmt/core.h>

namespace Orvo {

namespace {

Type TypeOf(const Entity& entity)
{
    return Type{typeid(entity)};
}

template <class Marker>
bool Is(const Entity& entity)
{
    return dynamic_cast<const Marker*>(&entity) != nullptr;
}

// An entity holds a map only while there is something in it.
template <class Key>
const EntityMap<Key>& OrEmpty(const Ref<EntityMap<Key>>& map)
{
    static const EntityMap<Key> Empty;
    return map ? *map : Empty;
}

template <class Key>
void AddTo(Ref<EntityMap<Key>>& map, const Key& key, Entity& entity)
{
    if (!map) {
        map = ObjectPool::Instance->Fetch<EntityMap<Key>>();
    }
    map->Add(key, entity);
}

template <class Key>
void Release(Ref<EntityMap<Key>>& map, bool toPool)
{
    // The member is emptied first, so that anything set off by clearing the map finds no map here.
    // Without `toPool` the map is let go uncleared.
    const Ref<EntityMap<Key>> released = std::exchange(map, nullptr);
    if (released && toPool) {
        released->Clear();
        ObjectPool::RecycleIfOpen(released);
    }
}

template <class Key>
void RemoveFrom(Ref<EntityMap<Key>>& map, const Key& key, const Entity& entity, bool toPool)
{
    if (!map) {
        return;
    }
    map->Remove(key, entity);
    if (map->empty()) {
        Release(map, toPool);
    }
}

// Systems may change a map while it is being walked, so walks go over a copy.
template <class Key>
std::vector<Ref<Entity>> Snapshot(const Ref<EntityMap<Key>>& map)
{
    std::vector<Ref<Entity>> entities;
    for (const auto& [key, entity] : OrEmpty(map)) {
        entities.push_back(entity);
    }
    return entities;
}

// Newest first; tells whether any was still live. A sibling's destroy system may have moved a member
// elsewhere, or even had it reused from the pool.
bool DisposeLive(const Entity& parent, std::vector<Ref<Entity>> members)
{
    bool disposedAny = false;
    for (; !members.empty(); members.pop_back()) {
        Entity& member = *members.back();
        if (!member.IsDisposed() && member.Parent().Get() == &parent) {
            member.Dispose();
            disposedAny = true;
        }
    }
    return disposedAny;
}

}

const EntityMap<int64_t>& Entity::Children() const
{
    return OrEmpty(children_.live);
}

const EntityMap<Type>& Entity::Components() const
{
    return OrEmpty(components_.live);
}

Ref<Entity> Entity::AddComponent(const Type& type, bool isFromPool)
{
    return WakeComponent<Entity>(MakeComponent(type, isFromPool));
}

Ref<Entity> Entity::AddChild(Ref<Entity> entity)
{
    entity->AttachTo(*this, false);
    return entity;
}

Ref<Entity> Entity::AddComponent(Ref<Entity> component)
{
    component->AttachTo(*this, true);
    AnnounceComponent(*component);
    return component;
}

Ref<Entity> Entity::GetComponent(const Type& type)
{
    Ref<Entity> component = Components().Get(type);
    // The removals below look their component up here too, so they raise this event as well.
    if (component && Is<IGetComponent>(*this)) {
        EventSystem::Instance->GetComponent(*this, *component);
    }
    return component;
}

void Entity::RemoveComponent(const Type& type)
{
    if (IsDisposed()) {
        return;
    }
    if (const Ref<Entity> component = GetComponent(type)) {
        // Disowned first, so that when Dispose asks this parent to remove the component, the
        // lookup finds nothing and the recursion stops.
        Disown(*component);
        component->Dispose();
    }
}

void Entity::RemoveComponent(const Ref<Entity>& component)
{
    if (IsDisposed()) {
        return;
    }
    if (const Ref<Entity> stored = GetComponent(TypeOf(*component)); stored == component) {
        Disown(*stored);
        stored->Dispose();
    }
}

void Entity::RemoveChild(int64_t id)
{
    if (const Ref<Entity> child = Children().Get(id)) {
        Disown(*child);
        child->Dispose();
    }
}

void Entity::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    // Held here as well, in case a destroy system closes the World.
    const Ref<Entity> self = *this;
    World::KeepUntilFrameFinish(self);
    SetStatus(EntityStatus::IsRegister, false);
    if (Root::Instance) {
        // Root removes by instance id, so this comes before the id is cleared.
        Root::Instance->Remove(instanceId_);
    }
    // From here the entity counts as disposed: a Dispose that comes back through the parent
    // returns at once, and members being disposed leave this entity's maps alone.
    instanceId_ = 0;

    DisposeMembers();
    if (Is<IDestroy>(*this) && EventSystem::Instance) {
        EventSystem::Instance->Destroy(*this);
        // Takes down what the entity's own destroy system added, which AttachTo still accepts
        // while the domain is set.
        DisposeMembers();
    }

    // Without a domain the entity can no longer become a parent, as AttachTo throws.
    domain_.reset();
    if (const Ref<Entity> parent = Parent(); parent && !parent->IsDisposed()) {
        if (HasStatus(EntityStatus::IsComponent)) {
            // This disowns the entity and calls Dispose on it again, which returns at the first
            // check.
            parent->RemoveComponent(self);
        } else {
            parent->Disown(*this);
        }
    }
    parent_.reset();

    if (HasStatus(EntityStatus::IsFromPool)) {
        ObjectPool::RecycleIfOpen(self);
    }
    // The flags are read up to this point, in DisposeMembers as well, so they are cleared last.
    status_ = static_cast<uint8_t>(EntityStatus::None);
}

// Destroy systems may add to a dying entity, and what they add must not stay live without a parent.
void Entity::DisposeMembers()
{
    const auto dispose = [this]<class Key>(Members<Key>& members) {
        // Disposed members stay in the live map, so the walk repeats until a pass finds none live.
        // With a single child, the first pass disposes it and the second finds nothing to do.
        while (DisposeLive(*this, Snapshot(members.live))) {
        }
        Release(members.live, true);
        Release(members.db, HasStatus(EntityStatus::IsNew));
    };
    // The destroy system of a component may add children after the children were done, hence the
    // repeat while there is a live map of them.
    do {
        dispose(children_);
        dispose(components_);
    } while (children_.live);
}

std::string Entity::ViewName() const
{
    return TypeOf(*this).Name();
}

// Fills only the db map. The child gets its parent, its live entry and its domain when this entity
// receives its first domain in SetDomain.
void Entity::RestoreChild(const Ref<Entity>& child)
{
    AddTo(children_.db, child->Id, *child);
}

void Entity::RestoreComponent(const Ref<Entity>& component)
{
    AddTo(components_.db, TypeOf(*component), *component);
}

int64_t Entity::NewId()
{
    return IdGenerater::Instance->GenerateId();
}

Ref<Entity> Entity::Create(const Type& type, bool isFromPool)
{
    Ref<Entity> entity =
        (isFromPool ? ObjectPool::Instance->Fetch(type) : type.CreateInstance()).As<Entity>();
    if (!entity) {
        throw ArgumentException("not an entity: " + type.FullName());
    }
    entity->SetStatus(EntityStatus::IsFromPool, isFromPool);
    // IsCreated keeps SetDomain from running Deserialize on a new entity, and IsNew lets its db
    // maps go back to the pool.
    entity->SetStatus(EntityStatus::IsCreated);
    entity->SetStatus(EntityStatus::IsNew);
    return entity;
}

Ref<Entity> Entity::MakeChild(const Type& type, int64_t id, bool isFromPool)
{
    Ref<Entity> child = Create(type, isFromPool);
    // Set before attaching, because the parent files a child under its id.
    child->Id = id;
    child->AttachTo(*this, false);
    return child;
}

Ref<Entity> Entity::MakeComponent(const Type& type, bool isFromPool)
{
    // Checked before Create, so that no instance is fetched only for AttachTo to refuse it.
    if (Components().Get(type)) {
        throw Exception("entity already has component: " + type.FullName());
    }
    Ref<Entity> component = Create(type, isFromPool);
    component->Id = Id;
    component->AttachTo(*this, true);
    return component;
}

void Entity::AnnounceComponent(Entity& component)
{
    if (Is<IAddComponent>(*this)) {
        EventSystem::Instance->AddComponent(*this, component);
    }
}

void Entity::SetStatus(EntityStatus flag, bool isSet)
{
    const auto bit = static_cast<uint8_t>(flag);
    status_ = isSet ? status_ | bit : status_ & ~bit;
}

// The checks all come before the first change, so when one of them throws, the entity still hangs
// under its old parent.
void Entity::AttachTo(Entity& parent, bool asComponent)
{
    if (&parent == this) {
        throw Exception("cant set parent self: " + TypeOf(*this).Name());
    }
    const Ref<Scene> domain = parent.Domain();
    if (!domain) {
        throw Exception(fmt::format("cant set parent because parent domain is null: {} {}",
                                    TypeOf(*this).Name(), TypeOf(parent).Name()));
    }
    const Ref<Entity> oldParent = Parent();
    if (oldParent.Get() == &parent) {
        Log::Error(
            fmt::format("重复设置了Parent: {} parent: {}", TypeOf(*this).Name(), TypeOf(parent).Name()));
        return;
    }
    // With A above B above C, attaching A to C walks from B to A, meets the entity itself and
    // throws. Otherwise the branch would become a ring and this walk would never end.
    for (Ref<Entity> above = parent.Parent(); above; above = above->Parent()) {
        if (above.Get() == this) {
            throw ArgumentException("cannot attach an entity below itself: " + TypeOf(*this).Name());
        }
    }
    parent.RequireFreePlace(*this, asComponent);
    // Must come before Adopt, which overwrites the IsComponent flag that tells Disown which maps
    // to search.
    if (oldParent) {
        oldParent->Disown(*this);
    }
    parent.Adopt(*this, asComponent);
    SetDomain(domain);
}

void Entity::RequireFreePlace(const Entity& member, bool asComponent) const
{
    if (asComponent && Components().Get(TypeOf(member))) {
        throw Exception("entity already has component: " + TypeOf(member).FullName());
    }
    if (!asComponent && Children().Get(member.Id)) {
        throw DuplicateKeyException(
            fmt::format("{} already has a child with the id {}", ViewName(), member.Id));
    }
}

void Entity::Adopt(Entity& member, bool asComponent)
{
    member.parent_ = Ref<Entity>{*this}.Shared();
    member.SetStatus(EntityStatus::IsComponent, asComponent);
    const auto add = [&]<class Key>(Members<Key>& members, const Key& key) {
        AddTo(members.live, key, member);
        if (Is<ISerializeToEntity>(member)) {
            AddTo(members.db, key, member);
        }
    };
    if (asComponent) {
        add(components_, TypeOf(member));
    } else {
        add(children_, member.Id);
    }
}

// Looks a child up under its current id, so the id must not change while the child is attached.
// The member's own parent_ stays set until Adopt or Dispose changes it.
void Entity::Disown(const Entity& member)
{
    const auto remove = [&]<class Key>(Members<Key>& members, const Key& key) {
        RemoveFrom(members.live, key, member, true);
        RemoveFrom(members.db, key, member, HasStatus(EntityStatus::IsNew));
    };
    if (member.HasStatus(EntityStatus::IsComponent)) {
        remove(components_, TypeOf(member));
    } else {
        remove(children_, member.Id);
    }
}

void Entity::SetDomain(const Ref<Scene>& domain)
{
    const Ref<Scene> before = Domain();
    // A scene that is its own domain keeps it when it is attached elsewhere, and so does
    // everything below it.
    const bool isScene = before.Get() == this;
    if (before == domain || isScene) {
        return;
    }
    domain_ = domain.Shared();

    // Only an entity without a domain gets an instance id and is registered; a move from one scene
    // to another keeps the id. Restored members enter the live maps here, so that the walks below
    // reach them.
    if (!before) {
        Register(IdGenerater::Instance->GenerateInstanceId());
        for (const Ref<Entity>& component : Snapshot(components_.db)) {
            Adopt(*component, true);
        }
        for (const Ref<Entity>& child : Snapshot(children_.db)) {
            Adopt(*child, false);
        }
    }
    for (const Ref<Entity>& child : Snapshot(children_.live)) {
        child->SetDomain(domain);
    }
    for (const Ref<Entity>& component : Snapshot(components_.live)) {
        component->SetDomain(domain);
    }

    // Runs after the walks, so restored members have their domain, and have run their own
    // Deserialize, before their parent does.
    if (!HasStatus(EntityStatus::IsCreated)) {
        SetStatus(EntityStatus::IsCreated);
        EventSystem::Instance->Deserialize(*this);
    }
}

void Entity::Register(int64_t instanceId)
{
    instanceId_ = instanceId;
    Root::Instance->Add(*this);
    SetStatus(EntityStatus::IsRegister);
    EventSystem::Instance->RegisterSystem(*this);
}

}
