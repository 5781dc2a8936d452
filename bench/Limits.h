#pragma once

// A benchmark's figures that have a limit. Each is two counters, the figure itself ("ratio") and its limit
// ("limit_ratio"); a figure keeps to its limit when it is at most that. `scripts/bench` takes each figure's median over
// repetitions and fails on any past its limit.

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

void SetFigure(benchmark::State& state, const std::string& name, double value, double limit);

/// "within the limit", or "above the limit" with the figures past theirs.
std::string LimitsLabel(const benchmark::State& state);

} // namespace bench
