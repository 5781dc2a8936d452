#pragma once

// Ratios between two pieces of work, measured so that they hold still from run to run on a shared machine: both are
// warmed up, then run in alternating rounds, so that a change in the machine's load falls on both alike, and the ratio
// is that of the two medians. Linking this also keeps freed memory in the process (see the source), so that repeated
// work costs the same each time.

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

namespace bench {

struct Comparison {
    /// Seconds per call.
    double baseline = 0;
    double measured = 0;

    double Ratio() const { return baseline > 0 ? measured / baseline : 0; }
};

/// Each round runs a fixed number of calls of each, chosen once so that a round of either lasts a few milliseconds.
Comparison Compare(const std::function<void()>& baseline, const std::function<void()>& measured, int rounds = 21);

/// Times one call of `work`, repeated: the median of `rounds` rounds, in seconds.
double MedianTime(const std::function<void()>& work, int rounds = 21);

/// The software rasteriser draws on threads of its own, and then a frame's time depends on what else the machine is
/// doing. While one of these lives, new GL contexts draw on the calling thread alone, which costs the same every time.
class DrawingOnOneThread {
public:
    DrawingOnOneThread();
    DrawingOnOneThread(const DrawingOnOneThread&) = delete;
    DrawingOnOneThread& operator=(const DrawingOnOneThread&) = delete;
    ~DrawingOnOneThread();

private:
    std::optional<std::string> previous;
};

/// Reports the comparison as counters of a benchmark that runs once, labelled by whether it keeps to the limit.
void Report(benchmark::State& state, const Comparison& comparison, double limit);

} // namespace bench
