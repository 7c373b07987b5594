#pragma once

#include "core/Exception.h"

#include <algorithm>
#include <unordered_map>

namespace Orvo {

// A map of maps, in which a key is present only while its inner map holds something. Not thread-safe.
template <class T, class M, class N>
class MultiDictionary : public std::unordered_map<T, std::unordered_map<M, N>> {
public:
    // The inner map, or null.
    [[nodiscard]] const std::unordered_map<M, N>* TryGetDic(const T& key) const
    {
        const auto entry = this->find(key);
        return entry != this->end() ? &entry->second : nullptr;
    }

    // The value, or null.
    [[nodiscard]] const N* TryGetValue(const T& key, const M& subKey) const
    {
        const auto* inner = TryGetDic(key);
        if (!inner) {
            return nullptr;
        }
        const auto entry = inner->find(subKey);
        return entry != inner->end() ? &entry->second : nullptr;
    }

    void Add(const T& key, const M& subKey, N value)
    {
        if (!(*this)[key].try_emplace(subKey, std::move(value)).second) {
            throw DuplicateKeyException("an item with the same key has already been added");
        }
    }

    bool Remove(const T& key, const M& subKey)
    {
        const auto entry = this->find(key);
        if (entry == this->end() || entry->second.erase(subKey) == 0) {
            return false;
        }
        if (entry->second.empty()) {
            this->erase(entry);
        }
        return true;
    }

    [[nodiscard]] bool ContainSubKey(const T& key, const M& subKey) const
    {
        return TryGetValue(key, subKey) != nullptr;
    }

    // The value may be under any key of the inner map, not only under `subKey`.
    [[nodiscard]] bool ContainValue(const T& key, const M& subKey, const N& value) const
    {
        return ContainSubKey(key, subKey) &&
               std::ranges::any_of(this->at(key), [&](const auto& entry) { return entry.second == value; });
    }
};

}
