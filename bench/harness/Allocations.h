#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Orvo {

// Counts the calling thread's heap allocations while it lives, and reports them with the run. Make
// one after warming up, just before the timed loop.
class AllocationWatch {
public:
    static constexpr const char* CounterName = "allocations";

    explicit AllocationWatch(benchmark::State& state);
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;
    ~AllocationWatch();

private:
    benchmark::State& state_;
    uint64_t before_;
};

}
