#pragma once

#include "core/collections/BasicMultiMap.h"

#include <unordered_map>
#include <unordered_set>

namespace Orvo {

// Keys in no order; the values of a key in the order of adding, duplicates kept.
template <class T, class K>
class UnOrderMultiMap : public BasicMultiMap<std::unordered_map<T, std::vector<K>>> {
public:
    // The stored list, or null.
    const std::vector<K>* operator[](const T& key) const
    {
        const auto entry = this->find(key);
        return entry != this->end() ? &entry->second : nullptr;
    }
};

// Keys in no order; the values of a key distinct and in no order.
template <class T, class K>
class UnOrderMultiMapSet : public BasicMultiMap<std::unordered_map<T, std::unordered_set<K>>> {
public:
    // The number of values over all keys.
    [[nodiscard]] size_t Count() const
    {
        size_t count = 0;
        for (const auto& [key, values] : *this) {
            count += values.size();
        }
        return count;
    }

    [[nodiscard]] std::unordered_map<T, std::unordered_set<K>>& GetDictionary() { return *this; }
};

}
