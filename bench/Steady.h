#pragma once

// Ratios between two pieces of work, measured so that they hold still from run to run on a shared machine: both are
// warmed up, then run in alternating rounds, so that a change in the machine's load falls on both alike, and the ratio
// is that of the two medians. Linking this also keeps freed memory in the process (see the source), so that repeated
// work costs the same each time.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

struct Comparison {
    /// Seconds per call.
    double baseline = 0;
    double measured = 0;
    /// The median of each round's ratio, its measured work against the baseline run just before it.
    double roundRatio = 0;

    double Ratio() const { return baseline > 0 ? measured / baseline : 0; }
};

/// What is timed: the time that passes, or the CPU time of the calling thread alone, which the load of other
/// processes on the machine stretches far less.
enum class Timing { kWall, kThreadCpu };

/// Each round runs a fixed number of calls of each, chosen once so that a round of either lasts a few milliseconds.
Comparison Compare(const std::function<void()>& baseline, const std::function<void()>& measured, int rounds = 21,
                   Timing timing = Timing::kWall);

/// Times one call of `work`, repeated: the median of `rounds` rounds, in seconds.
double MedianTime(const std::function<void()>& work, int rounds = 21);

/// Reports the comparison as counters of a benchmark that runs once, labelled by whether it keeps to the limit.
void Report(benchmark::State& state, const Comparison& comparison, double limit);
/// The same, for a ratio that has no limit.
void Report(benchmark::State& state, const Comparison& comparison);
/// The same, holding the median of the rounds' ratios to the limit in place of the ratio of the medians: where a
/// spell of the machine's load falls on a few rounds of one side, it moves that side's median, but not the rounds'
/// ratios, each of two neighbouring rounds.
void ReportRoundRatio(benchmark::State& state, const Comparison& comparison, double limit);

} // namespace bench
