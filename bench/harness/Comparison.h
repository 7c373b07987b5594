#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace Orvo {

// In nanoseconds.
struct Times {
    [[nodiscard]] double Ratio() const { return ours / peer; }

    double ours = 0;
    double peer = 0;
};

// Two benchmarks whose times for one iteration are set against each other in the same run.
struct Comparison {
    std::string name;
    std::function<void(benchmark::State&)> ours;
    std::function<void(benchmark::State&)> peer;

    // The target: ours / peer is at most this.
    double maxRatio = 1.0;

    // The target includes that an AllocationWatch in `ours` counts nothing.
    bool allocationFree = false;

    // Elapsed time instead of the thread's CPU time, for work that waits or spans threads.
    bool realTime = false;

    // Each side reports its own time with SetIterationTime, and does one long iteration in a turn.
    bool selfTimed = false;

    // In place of the two benchmarks, for what is not the mean of a loop: takes both times itself.
    std::function<Times()> measure;
};

// The whole of a benchmark program's main. It runs the comparisons that the arguments name, or all,
// or with `--list` prints their names. The two sides take turns several times, and each one's best
// time counts, which a busy machine disturbs least.
int RunComparisons(int argc, char** argv, const std::vector<Comparison>& comparisons);

}
