#pragma once

#include <algorithm>
#include <vector>

namespace Orvo {

// A standard map from a key to a list or set of values, in which a key is present only while it has
// a value. All of the map's own operations remain. Not thread-safe.
template <class Map>
class BasicMultiMap : public Map {
public:
    using Key = Map::key_type;
    using Values = Map::mapped_type;
    using Value = Values::value_type;

    void Add(const Key& key, Value value)
    {
        Values& values = Map::operator[](key);
        values.insert(values.end(), std::move(value));
    }

    // Removes the first value that is equal.
    bool Remove(const Key& key, const Value& value)
    {
        const auto entry = this->find(key);
        if (entry == this->end()) {
            return false;
        }
        Values& values = entry->second;
        const auto found = Find(values, value);
        if (found == values.end()) {
            return false;
        }
        values.erase(found);
        if (values.empty()) {
            this->erase(entry);
        }
        return true;
    }

    // Removes the key with all its values.
    bool Remove(const Key& key) { return this->erase(key) > 0; }

    // The stored values themselves, or a shared empty collection. Reading never adds a key.
    const Values& operator[](const Key& key) const
    {
        static const Values Empty;
        const auto entry = this->find(key);
        return entry != this->end() ? entry->second : Empty;
    }

    [[nodiscard]] std::vector<Value> GetAll(const Key& key) const
    {
        const Values& values = (*this)[key];
        return {values.begin(), values.end()};
    }

    // The first value, or the default.
    [[nodiscard]] Value GetOne(const Key& key) const
    {
        const Values& values = (*this)[key];
        return values.empty() ? Value{} : *values.begin();
    }

    [[nodiscard]] bool Contains(const Key& key, const Value& value) const
    {
        const Values& values = (*this)[key];
        return Find(values, value) != values.end();
    }

    // The number of keys.
    [[nodiscard]] size_t Count() const { return this->size(); }

private:
    static Values::const_iterator Find(const Values& values, const Value& value)
    {
        if constexpr (requires { values.find(value); }) {
            return values.find(value);
        } else {
            return std::find(values.begin(), values.end(), value);
        }
    }
};

}
