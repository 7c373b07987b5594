#pragma once

#include <sanitizer/asan_interface.h>

#include <array>
#include <cstddef>
#include <new>

namespace Orvo {

// Raw memory for coroutine frames and task states, kept by size for reuse. Each thread has its own
// lists. Idle blocks are poisoned under AddressSanitizer, so a use after release is still reported.
class BlockPool {
public:
    static constexpr size_t MaxIdleBlocks = 1001;

    BlockPool() = delete;

    // Both are inline because sizes are mostly constants, which leaves a few instructions of each.
    [[nodiscard]] static void* Allocate(size_t size)
    {
        if (IdleCount(size) == 0) [[unlikely]] {
            return ::operator new(SizeClass(size) * SizeStep);
        }
        void* block = idleLists_[SizeClass(size)].TakeFirst();
        ASAN_UNPOISON_MEMORY_REGION(block, size);
        return block;
    }

    static void Release(void* block, size_t size) noexcept
    {
        if (!IsPooled(size) || IdleCount(size) >= MaxIdleBlocks || !(isOpen_ || Open())) [[unlikely]] {
            ::operator delete(block);
            return;
        }
        ASAN_POISON_MEMORY_REGION(block, SizeClass(size) * SizeStep);
        ASAN_UNPOISON_MEMORY_REGION(block, sizeof(IdleBlock));
        idleLists_[SizeClass(size)].Append(new (block) IdleBlock);
    }

    // How many blocks wait in the list that serves `size`.
    [[nodiscard]] static size_t IdleCount(size_t size)
    {
        return IsPooled(size) ? idleLists_[SizeClass(size)].count : 0;
    }

private:
    static constexpr size_t SizeStep = 32;
    static constexpr size_t SizeClassCount = 128;

    struct IdleBlock {
        IdleBlock* next;
    };

    // First in, first out: a released block stays poisoned for as long as possible.
    struct IdleList {
        IdleBlock* first;
        IdleBlock* last;
        size_t count;

        void Append(IdleBlock* block)
        {
            block->next = nullptr;
            (count++ == 0 ? first : last->next) = block;
            last = block;
        }

        IdleBlock* TakeFirst()
        {
            IdleBlock* block = first;
            first = block->next;
            --count;
            return block;
        }
    };

    static size_t SizeClass(size_t size) { return (size + SizeStep - 1) / SizeStep; }
    static bool IsPooled(size_t size) { return size > 0 && SizeClass(size) < SizeClassCount; }

    // Arranges for the lists to be freed when the thread exits. False once they have been.
    static bool Open() noexcept;

    // These have no destructors, so tasks that statics release at exit can still consult them.
    static constinit inline thread_local std::array<IdleList, SizeClassCount> idleLists_{};
    static constinit inline thread_local bool isOpen_ = false;
};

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
