/*
 * Runs the comparisons that a benchmark program offers and turns their outcome into its exit code.
 * Normally both sides go through Google Benchmark in alternating short turns, while a reporter for
 * each side keeps its least time, its allocations and its last error. A comparison with its own
 * `measure` skips all this and delivers both times itself. Results go to standard output and
 * remarks to standard error.
 */
#include "harness/Comparison.h"

#include "harness/Allocations.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace Orvo {

namespace {

constexpr int Turns = 5;
constexpr double SecondsPerTurn = 0.2;

// Runs one side of a comparison, turn after turn, and keeps what matters of the reports.
class Side : private benchmark::BenchmarkReporter {
public:
    double bestNanoseconds = std::numeric_limits<double>::infinity();
    std::optional<double> allocations;
    std::optional<std::string> error;

    Side(std::function<void(benchmark::State&)> body, const Comparison& comparison)
        : body_(std::move(body)), realTime_(comparison.realTime), selfTimed_(comparison.selfTimed)
    {
    }

    void TakeTurn()
    {
        auto* registered = benchmark::RegisterBenchmark("side", body_);
        if (selfTimed_) {
            // The body does its work once and sets the time itself, so there is no minimum time to
            // fill.
            registered->Iterations(1)->UseManualTime();
        } else {
            registered->MinTime(SecondsPerTurn);
        }
        if (realTime_) {
            registered->UseRealTime();
        }
        benchmark::RunSpecifiedBenchmarks(this);
        // RunSpecifiedBenchmarks runs whatever is registered. Without this, the next turn would
        // run the other side's body as well and mix up the times.
        benchmark::ClearRegisteredBenchmarks();
    }

private:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                error = run.error_message;
                continue;
            }
            // The library reports manual times as real time, so a self-timed side reads that too.
            // Both values are for one iteration, in nanoseconds, the library's default unit.
            bestNanoseconds = std::min(bestNanoseconds, realTime_ || selfTimed_ ? run.GetAdjustedRealTime()
                                                                                : run.GetAdjustedCPUTime());
            if (const auto counter = run.counters.find(AllocationWatch::CounterName);
                counter != run.counters.end()) {
                // Adds up over the turns, so a single turn that allocates is enough to miss the
                // target. Stays empty if the body has no watch.
                allocations = allocations.value_or(0) + counter->second.value;
            }
        }
    }

    std::function<void(benchmark::State&)> body_;
    bool realTime_;
    bool selfTimed_;
};

// 950 becomes "950.0ns", 12,340 becomes "12.34us" and 2,500,000 becomes "2.50ms".
std::string TimeText(double nanoseconds)
{
    if (nanoseconds >= 1e6) {
        return fmt::format("{:.2f}ms", nanoseconds / 1e6);
    }
    return nanoseconds >= 1e3 ? fmt::format("{:.2f}us", nanoseconds / 1e3)
                              : fmt::format("{:.1f}ns", nanoseconds);
}

// Prints the result, with remarks on standard error, and tells whether the target was met.
bool Report(const Comparison& comparison, const Times& times)
{
    fmt::print("{} ours={} peer={} ratio={:.2f}\n", comparison.name, TimeText(times.ours),
               TimeText(times.peer), times.Ratio());
    // Keeps the result ahead of its remarks when both streams go to the same place and standard
    // output is buffered.
    std::fflush(stdout);
    if (times.Ratio() > comparison.maxRatio) {
        fmt::print(stderr, "  above the target of {}\n", comparison.maxRatio);
    }
    return times.Ratio() <= comparison.maxRatio;
}

bool Run(const Comparison& comparison)
{
    if (comparison.measure) {
        return Report(comparison, comparison.measure());
    }
    Side ours{comparison.ours, comparison};
    Side peer{comparison.peer, comparison};
    // The sides alternate, so that a slow spell of the machine is likely to meet both. An error on
    // either side ends the comparison without a result.
    for (int turn = 0; turn < Turns; ++turn) {
        ours.TakeTurn();
        peer.TakeTurn();
        if (const auto error = ours.error ? ours.error : peer.error) {
            fmt::print(stderr, "{} failed: {}\n", comparison.name, *error);
            return false;
        }
    }

    const bool fastEnough = Report(comparison, {ours.bestNanoseconds, peer.bestNanoseconds});
    if (ours.allocations) {
        fmt::print(stderr, "  allocations once warm: {}\n", *ours.allocations);
    }
    // An empty optional does not equal 0.0, so a comparison that asks for `allocationFree` without
    // a watch in `ours` fails.
    return fastEnough && (!comparison.allocationFree || ours.allocations == 0.0);
}

}

int RunComparisons(int argc, char** argv, const std::vector<Comparison>& comparisons)
{
    const std::vector<std::string> names{argv + 1, argv + argc};
    const auto isNamed = [&](const std::string& name) {
        return std::ranges::find(names, name) != names.end();
    };
    bool allMet = true;
    for (const Comparison& comparison : comparisons) {
        if (isNamed("--list")) {
            fmt::print("{}\n", comparison.name);
        } else if (names.empty() || isNamed(comparison.name)) {
            // Run stands first so that an earlier miss does not keep later comparisons from
            // running.
            allMet = Run(comparison) && allMet;
        }
    }
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
