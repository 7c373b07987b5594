#include "core/pool/BlockPool.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>

namespace Orvo {

namespace {

constexpr size_t SizeStep = 32;
constexpr size_t SizeClassCount = 128;

struct IdleBlock {
    IdleBlock* next;
};

// First in, first out: a released block stays poisoned for as long as possible.
struct IdleList {
    IdleBlock* first;
    IdleBlock* last;
    size_t count;
};

enum class Phase { Unused, Open, Closed };

// These have no destructors, so tasks that statics release at exit can still consult them.
constinit thread_local std::array<IdleList, SizeClassCount> idleLists{};
constinit thread_local Phase phase = Phase::Unused;

size_t SizeClass(size_t size)
{
    return (size + SizeStep - 1) / SizeStep;
}

IdleBlock* TakeFirst(IdleList& list)
{
    IdleBlock* block = list.first;
    list.first = block->next;
    --list.count;
    return block;
}

struct ThreadExit {
    ~ThreadExit()
    {
        phase = Phase::Closed;
        for (IdleList& list : idleLists) {
            while (list.count > 0) {
                ::operator delete(TakeFirst(list));
            }
        }
    }
};

bool KeepsBlocks()
{
    if (phase == Phase::Unused) [[unlikely]] {
        thread_local const ThreadExit freeAtExit;
        phase = Phase::Open;
    }
    return phase == Phase::Open;
}

}

void* BlockPool::Allocate(size_t size)
{
    const size_t sizeClass = SizeClass(size);
    if (sizeClass >= SizeClassCount || idleLists[sizeClass].count == 0) {
        return ::operator new(sizeClass * SizeStep);
    }
    void* block = TakeFirst(idleLists[sizeClass]);
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    return block;
}

void BlockPool::Release(void* block, size_t size) noexcept
{
    const size_t sizeClass = SizeClass(size);
    if (sizeClass == 0 || sizeClass >= SizeClassCount || idleLists[sizeClass].count >= MaxIdleBlocks ||
        !KeepsBlocks()) {
        ::operator delete(block);
        return;
    }
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(IdleBlock));
    auto* idle = new (block) IdleBlock{};
    ASAN_POISON_MEMORY_REGION(idle + 1, sizeClass * SizeStep - sizeof(IdleBlock));

    IdleList& list = idleLists[sizeClass];
    (list.count == 0 ? list.first : list.last->next) = idle;
    list.last = idle;
    ++list.count;
}

size_t BlockPool::IdleCount(size_t size)
{
    return SizeClass(size) < SizeClassCount ? idleLists[SizeClass(size)].count : 0;
}

}
