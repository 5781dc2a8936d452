#include "bench/Steady.h"

#include "bench/Limits.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kRoundSeconds = 0.005;
constexpr int kKeptFreeBytes = 32 << 20;

// By default the allocator gives freed memory back to the system once a few hundred kilobytes lie free, and every
// large block is mapped afresh. Work that frees more than that would then pay, on every repetition, for the pages to
// be faulted in and zeroed again, while smaller work reuses warm memory: the two would not compare. Keep both alike.
const bool keptFreedMemory = [] {
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    mallopt(M_MMAP_THRESHOLD, kKeptFreeBytes);
    return true;
}();

// Small blocks that are freed wait in the allocator's quick lists until a large block is freed or asked for, which
// merges all of them at once. In a comparison that would bill one side for merging the blocks that the other side
// freed: a parse that ends by freeing one large list paid for the bare parse's hundred thousand small frees before it.
// Between rounds, and untimed, the lists are merged (any setting of the allocator does that first), so that each side
// pays for its own frees alone. No memory is given back to the system by it.
void SettleHeap() { mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes); }

double Now(Timing timing) {
    if (timing == Timing::kWall) return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double SecondsOf(const std::function<void()>& work, int calls, Timing timing = Timing::kWall) {
    const double start = Now(timing);
    for (int call = 0; call < calls; ++call) work();
    return Now(timing) - start;
}

/// Calls enough to fill a round, timed after a first call that warms the caches (and opens what the work keeps open,
/// a connection say): timed cold, a round could hold a single call.
int CallsPerRound(const std::function<void()>& work) {
    SecondsOf(work, 1);
    const double once = std::max(SecondsOf(work, 1), SecondsOf(work, 1));
    return std::max(1, static_cast<int>(std::ceil(kRoundSeconds / std::max(once, 1e-9))));
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

Comparison Compare(const std::function<void()>& baseline, const std::function<void()>& measured, int rounds,
                   Timing timing) {
    const int baselineCalls = CallsPerRound(baseline);
    const int measuredCalls = CallsPerRound(measured);
    SecondsOf(baseline, baselineCalls);
    SecondsOf(measured, measuredCalls);
    std::vector<double> baselineTimes;
    std::vector<double> measuredTimes;
    for (int round = 0; round < rounds; ++round) {
        SettleHeap();
        baselineTimes.push_back(SecondsOf(baseline, baselineCalls, timing) / baselineCalls);
        SettleHeap();
        measuredTimes.push_back(SecondsOf(measured, measuredCalls, timing) / measuredCalls);
    }
    std::vector<double> roundRatios;
    for (int round = 0; round < rounds; ++round) {
        if (baselineTimes[round] > 0) roundRatios.push_back(measuredTimes[round] / baselineTimes[round]);
    }
    return {Median(baselineTimes), Median(measuredTimes), Median(roundRatios)};
}

double MedianTime(const std::function<void()>& work, int rounds) {
    const int calls = CallsPerRound(work);
    SecondsOf(work, calls);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) times.push_back(SecondsOf(work, calls) / calls);
    return Median(times);
}

void Report(benchmark::State& state, const Comparison& comparison, double limit) {
    Report(state, comparison);
    SetFigure(state, "ratio", comparison.Ratio(), limit);
    state.SetLabel(LimitsLabel(state));
}

void ReportRoundRatio(benchmark::State& state, const Comparison& comparison, double limit) {
    Report(state, comparison);
    state.counters["ratio_of_medians"] = comparison.Ratio();
    SetFigure(state, "ratio", comparison.roundRatio, limit);
    state.SetLabel(LimitsLabel(state));
}

void Report(benchmark::State& state, const Comparison& comparison) {
    state.counters["baseline_us"] = comparison.baseline * 1e6;
    state.counters["measured_us"] = comparison.measured * 1e6;
    state.counters["ratio"] = comparison.Ratio();
}

} // namespace bench
