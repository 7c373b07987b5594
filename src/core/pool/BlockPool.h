#pragma once

#include <cstddef>

namespace Orvo {

// Raw memory for coroutine frames and task states, kept by size for reuse. Each thread has its own
// lists. Idle blocks are poisoned under AddressSanitizer, so a use after release is still reported.
namespace BlockPool {

constexpr size_t MaxIdleBlocks = 1001;

[[nodiscard]] void* Allocate(size_t size);
void Release(void* block, size_t size) noexcept;

// How many blocks wait in the list that serves `size`.
[[nodiscard]] size_t IdleCount(size_t size);

}

// A class that derives from this takes its memory from the BlockPool.
struct BlockPooled {
    static void* operator new(size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block, size_t size) noexcept { BlockPool::Release(block, size); }
};

// Lets a standard container take its nodes from the BlockPool.
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;

    template <class U>
    BlockAllocator(const BlockAllocator<U>&)
    {
    }

    T* allocate(size_t count) { return static_cast<T*>(BlockPool::Allocate(sizeof(T[1]) * count)); }
    void deallocate(T* block, size_t count) noexcept
    {
        BlockPool::Release(static_cast<void*>(block), sizeof(T[1]) * count);
    }

    bool operator==(const BlockAllocator&) const = default;
};

}
