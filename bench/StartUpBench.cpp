// Headless, from the start of the process to the first screen that a player can use, for a new player, a returning
// one, and a returning one whose first screen is the daily bonus. The program itself is run, as a player would start
// it; its CPU time and its peak memory include those of its development server. Headless frames are unpaced, so the
// frames it took are also given as the time they would take at 60 a second, which the splash alone sets on a phone.
// Each start also counts the connections it opened, for each host.

#include "bench/Limits.h"
#include "bench/Program.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kLongestStart = 1;
constexpr double kMostMegabytes = 180;
/// Two transfers to a host run side by side; a third waits for one of their connections.
constexpr double kMostStartUpConnectionsToAHost = 2;
constexpr int kStarts = 5;
constexpr double kFramesPerSecond = 60;

const char* const kMeasured = "print frames\nprint connections\nprint memory.peak\n";
const std::string kToTheLobby = std::string("wait screen main_lobby\n") + kMeasured;
const std::string kToTheDailyBonus = std::string("wait screen DailyBonusScreen\nwait ready CollectBtn\n") + kMeasured;

double StartUpMedian(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Most(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

/// `prepare` readies a data folder for one measured start; `journey` is the start itself.
void MeasureStarts(benchmark::State& state, const std::function<void(const fs::path&)>& prepare,
                   const std::string& journey) {
    const test::TemporaryDirectory folder;
    const fs::path measured = bench::WriteJourney(folder.Path(), "measured.journey", journey);
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<bench::ProgramRun> starts;
        try {
            for (int run = 0; run < kStarts; ++run) {
                const fs::path data = folder.Path() / ("data" + std::to_string(run));
                prepare(data);
                starts.push_back(bench::RunProgram(data, measured));
                if (starts.back().peakMegabytes <= 0) throw std::runtime_error("the start printed no peak memory");
            }
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        const auto figure = [&](const std::function<double(const bench::ProgramRun&)>& of) {
            std::vector<double> values;
            for (const bench::ProgramRun& start : starts) values.push_back(of(start));
            return values;
        };
        const std::vector<double> seconds = figure([](const auto& start) { return start.seconds; });
        const std::vector<double> megabytes = figure([](const auto& start) { return start.peakMegabytes; });
        bench::SetFigure(state, "seconds", StartUpMedian(seconds), kLongestStart);
        state.counters["slowest_seconds"] = Most(seconds);
        state.counters["cpu_seconds"] = StartUpMedian(figure([](const auto& start) { return start.cpuSeconds; }));
        bench::SetFigure(state, "peak_MB", Most(megabytes), kMostMegabytes);
        state.counters["median_peak_MB"] = StartUpMedian(megabytes);
        state.counters["frames"] = StartUpMedian(figure([](const auto& start) { return start.frames; }));
        state.counters["seconds_at_60_fps"] = state.counters["frames"] / kFramesPerSecond;
        state.counters["connections"] = StartUpMedian(figure([](const auto& start) {
            long total = 0;
            for (const auto& [host, count] : start.connections) total += count;
            return static_cast<double>(total);
        }));
        state.counters["hosts"] =
            StartUpMedian(figure([](const auto& start) { return static_cast<double>(start.connections.size()); }));
        bench::SetFigure(state, "most_connections_to_a_host", Most(figure([](const auto& start) {
                             long most = 0;
                             for (const auto& [host, count] : start.connections) most = std::max(most, count);
                             return static_cast<double>(most);
                         })),
                         kMostStartUpConnectionsToAHost);
        state.SetLabel(bench::LimitsLabel(state));
    }
}

// Each should take under a second and 180 MB, with at most two connections to a host.

void NewPlayerStarts(benchmark::State& state) {
    MeasureStarts(
        state, [](const fs::path&) {}, kToTheLobby);
}

void ReturningPlayerStartsInTheLobby(benchmark::State& state) {
    MeasureStarts(state, &bench::MakePlayerWhoTookTheDailyBonus, kToTheLobby);
}

void ReturningPlayerStartsOnTheDailyBonus(benchmark::State& state) {
    MeasureStarts(state, &bench::MakeReturningPlayer, kToTheDailyBonus);
}

BENCHMARK(NewPlayerStarts)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(ReturningPlayerStartsInTheLobby)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(ReturningPlayerStartsOnTheDailyBonus)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
