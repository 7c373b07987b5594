#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <list>
#include <unordered_map>
#include <utility>

namespace Orvo {

class Entity;

// The children or the components of one entity, which owns the map. It iterates as pairs of key and
// entity in the order of adding, so that every run disposes a tree in the same order.
template <class Key>
class EntityMap final : public Object {
    using Entries = std::list<std::pair<Key, Ref<Entity>>>;

public:
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }
    [[nodiscard]] size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }

    // Null when absent.
    [[nodiscard]] Ref<Entity> Get(const Key& key) const
    {
        const auto found = index_.find(key);
        return found != index_.end() ? found->second->second : nullptr;
    }

    // Does nothing when the key is taken.
    void Add(const Key& key, Ref<Entity> entity)
    {
        if (!index_.contains(key)) {
            index_.emplace(key, entries_.emplace(entries_.end(), key, std::move(entity)));
        }
    }

    // Does nothing unless that very entity is filed under the key.
    void Remove(const Key& key, const Entity& entity)
    {
        if (const auto found = index_.find(key);
            found != index_.end() && found->second->second.Get() == &entity) {
            entries_.erase(found->second);
            index_.erase(found);
        }
    }

    void Clear()
    {
        index_.clear();
        entries_.clear();
    }

private:
    Entries entries_;
    std::unordered_map<Key, typename Entries::iterator> index_;
};

}
