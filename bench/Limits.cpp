/*
 * Keeps each figure and its limit as two counters tied by a key prefix, so the label is worked out
 * from the state's counters alone.
 */
#include "bench/Limits.h"

#include <cstdio>

namespace bench {
namespace {

constexpr char kLimitPrefix[] = "limit_";

} // namespace

void SetFigure(benchmark::State& state, const std::string& name, double value, double limit) {
    state.counters[name] = value;
    state.counters[kLimitPrefix + name] = limit;
}

std::string LimitsLabel(const benchmark::State& state) {
    std::string past;
    for (const auto& [key, limit] : state.counters) {
        if (!key.starts_with(kLimitPrefix)) continue;
        // `sizeof` counts the terminating null, so 7 - 1 = 6 characters go and "limit_ratio" gives
        // "ratio".
        const std::string name = key.substr(sizeof kLimitPrefix - 1);
        const auto figure = state.counters.find(name);
        if (figure == state.counters.end() || figure->second.value <= limit.value) continue;
        char line[160];
        // The first figure past its limit follows a colon, later ones a comma; an overlong entry
        // is cut to fit `line`.
        std::snprintf(line, sizeof line, "%s %s %.4g > %.4g", past.empty() ? ":" : ",", name.c_str(),
                      figure->second.value, limit.value);
        past += line;
    }
    return past.empty() ? "within the limit" : "above the limit" + past;
}

} // namespace bench
