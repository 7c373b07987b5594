#pragma once

#include "core/pool/ObjectPool.h"

#include <unordered_set>
#include <vector>

namespace Orvo {

// A standard container that comes from the ObjectPool, and goes back there empty when disposed.
template <class Container>
class PooledCollection final : public Object, public Container {
public:
    [[nodiscard]] static Ref<PooledCollection> Create()
    {
        return ObjectPool::Instance->Fetch<PooledCollection>();
    }

    void Dispose()
    {
        this->clear();
        ObjectPool::RecycleIfOpen(*this);
    }
};

template <class T>
using ListComponent = PooledCollection<std::vector<T>>;

template <class T>
using HashSetComponent = PooledCollection<std::unordered_set<T>>;

}
