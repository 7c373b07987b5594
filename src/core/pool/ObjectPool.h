#pragma once

#include "core/collections/Queue.h"
#include "core/world/Singleton.h"

#include <unordered_map>

namespace Orvo {

// Idle objects kept for reuse, filed by their exact type. Main thread only.
class ObjectPool : public Singleton<ObjectPool> {
public:
    static constexpr size_t MaxIdleObjects = 1001;

    // The object that has been idle longest, or else a new one.
    [[nodiscard]] Ref<Object> Fetch(const Type& type);

    template <std::derived_from<Object> T>
    [[nodiscard]] Ref<T> Fetch()
    {
        return StaticCast<T>(Fetch(Type::Of<T>()));
    }

    // The caller resets the object first, and recycles it once.
    void Recycle(Ref<Object> obj);

    // Recycle for clean-up code that may outlast the World: without a pool it just lets go.
    static void RecycleIfOpen(Ref<Object> obj);

private:
    std::unordered_map<const std::type_info*, Queue<Ref<Object>>> pool_;
};

}
