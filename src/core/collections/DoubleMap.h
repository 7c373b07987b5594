#pragma once

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Orvo {

// A one-to-one map that can be searched from both sides. Not thread-safe.
template <class K, class V>
class DoubleMap {
public:
    DoubleMap() = default;
    explicit DoubleMap(size_t capacity) : kv_(capacity), vk_(capacity) {}

    // A pair with a null in it, or whose key or value is taken, is refused silently.
    void Add(const K& key, const V& value)
    {
        if (IsNull(key) || IsNull(value) || ContainsKey(key) || ContainsValue(value)) {
            return;
        }
        kv_.emplace(key, value);
        vk_.emplace(value, key);
    }

    // These give the default for what is absent.
    [[nodiscard]] V GetValueByKey(const K& key) const { return ValueOrDefault(kv_, key); }
    [[nodiscard]] K GetKeyByValue(const V& value) const { return ValueOrDefault(vk_, value); }

    void RemoveByKey(const K& key) { Remove(kv_, vk_, key); }
    void RemoveByValue(const V& value) { Remove(vk_, kv_, value); }

    [[nodiscard]] bool ContainsKey(const K& key) const { return kv_.contains(key); }
    [[nodiscard]] bool ContainsValue(const V& value) const { return vk_.contains(value); }

    // Whether both are present, be they a pair or not.
    [[nodiscard]] bool Contains(const K& key, const V& value) const
    {
        return ContainsKey(key) && ContainsValue(value);
    }

    void Clear()
    {
        kv_.clear();
        vk_.clear();
    }

    [[nodiscard]] std::vector<K> Keys() const { return KeysOf(kv_); }
    [[nodiscard]] std::vector<V> Values() const { return KeysOf(vk_); }

    // The action must not change the map.
    void ForEach(const std::function<void(const K&, const V&)>& action) const
    {
        if (!action) {
            return;
        }
        for (const auto& [key, value] : kv_) {
            action(key, value);
        }
    }

private:
    // Pointers and handles can be null; numbers and enumerations cannot.
    template <class T>
    static bool IsNull(const T& item)
    {
        if constexpr (std::is_pointer_v<T> || (std::is_class_v<T> && std::is_constructible_v<bool, T>)) {
            return !item;
        } else {
            return false;
        }
    }

    template <class From, class To>
    static To ValueOrDefault(const std::unordered_map<From, To>& map, const From& from)
    {
        const auto entry = map.find(from);
        return entry != map.end() ? entry->second : To{};
    }

    template <class From, class To>
    static void Remove(std::unordered_map<From, To>& map, std::unordered_map<To, From>& mirror,
                       const From& from)
    {
        if (const auto entry = map.find(from); entry != map.end()) {
            mirror.erase(entry->second);
            map.erase(entry);
        }
    }

    template <class From, class To>
    static std::vector<From> KeysOf(const std::unordered_map<From, To>& map)
    {
        std::vector<From> keys;
        keys.reserve(map.size());
        for (const auto& entry : map) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::unordered_map<K, V> kv_;
    std::unordered_map<V, K> vk_;
};

}
