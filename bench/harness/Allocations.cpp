/*
 * Replaces the program's global `new` and `delete` so that each thread counts its own allocations.
 * AllocationWatch notes the count at its start and reports the growth at its end; frees are not
 * subtracted.
 */
#include "harness/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
constinit thread_local uint64_t allocations = 0;
}

// The array and non-throwing forms call these.
void* operator new(size_t size)
{
    ++allocations;
    // `malloc(0)` may return null, which would look like a failure.
    if (void* block = std::malloc(std::max<size_t>(size, 1))) {
        return block;
    }
    throw std::bad_alloc{};
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

namespace Orvo {

AllocationWatch::AllocationWatch(benchmark::State& state) : state_(state), before_(allocations) {}

AllocationWatch::~AllocationWatch()
{
    const uint64_t counted = allocations - before_;
    state_.counters[CounterName] = static_cast<double>(counted);
}

}
