// The main lobby's steady frame against a bare GL loop that draws the very same quads, and the frame times of a new
// player's road from loading to a first spin and back, with every frame drawn in full.

#include "bench/Allocations.h"
#include "bench/Casino.h"
#include "bench/DrawRecording.h"
#include "bench/Steady.h"
#include "engine/app/Renderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "tests/support/Paths.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace {

using namespace std::chrono_literals;

constexpr double kFrameBudget = 1.0 / 60;

/// As the host runs it: the clock moves on a sixtieth of a second.
void DrawLobbyFrame() {
    const engine::AutoreleasePool pool;
    engine::Clock::Advance(16'667us);
    engine::renderer::RenderFrame();
    glFinish();
}

/// Should stay within 1.5 times the bare loop, and allocate nothing once steady.
void MainLobbyFrameAgainstBareGL(benchmark::State& state) {
    if (bench::RanInItsOwnProcess(state, "MainLobbyFrameAgainstBareGL")) return;
    const bench::DrawingOnOneThread oneThread;
    const test::TemporaryDirectory data;
    bench::Casino casino(data.Path());
    try {
        casino.Play("wait screen main_lobby\ndismiss\nwait frames 120\n");
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    for (int frame = 0; frame < 60; ++frame) DrawLobbyFrame();
    bench::DrawRecording::Start();
    DrawLobbyFrame();
    const bench::DrawRecording quads = bench::DrawRecording::Stop();

    for ([[maybe_unused]] auto iteration : state) {
        bench::Report(state, bench::Compare([&] { quads.Replay(); }, &DrawLobbyFrame), 1.5);
    }
    long allocations = 0;
    constexpr int kCountedFrames = 120;
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        const engine::AutoreleasePool pool;
        engine::Clock::Advance(16'667us);
        const bench::CountedAllocations counted;
        engine::renderer::RenderFrame();
        allocations += counted.Count();
    }
    state.counters["draw_calls"] = static_cast<double>(quads.CallCount());
    state.counters["vertices"] = static_cast<double>(quads.VertexCount());
    if (bench::CountedAllocations::AreCounted()) {
        state.counters["allocations/frame"] = static_cast<double>(allocations) / kCountedFrames;
        if (allocations > 0)
            state.SetLabel(state.counters["ratio"] > 1.5 ? "above the limit, and allocates" : "allocates");
    }
}

/// 99 frames in 100 should take less than a sixtieth of a second.
void TimeTheRoad(benchmark::State& state, bool drawn) {
    for ([[maybe_unused]] auto iteration : state) {
        const test::TemporaryDirectory data;
        bench::Casino casino(data.Path());
        casino.TimeFrames(true, drawn);
        try {
            casino.Play(bench::FirstSpinJourney());
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        std::vector<double> times;
        std::vector<double> cpuTimes;
        std::map<std::string, int> slowByScreen;
        for (const auto& [seconds, cpuSeconds, screen] : casino.FrameTimes()) {
            times.push_back(seconds);
            cpuTimes.push_back(cpuSeconds);
            if (seconds >= kFrameBudget) ++slowByScreen[screen];
        }
        std::sort(times.begin(), times.end());
        std::sort(cpuTimes.begin(), cpuTimes.end());
        const auto slow = std::count_if(times.begin(), times.end(), [](double time) { return time >= kFrameBudget; });
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["slow_frames"] = static_cast<double>(slow);
        state.counters["p99_ms"] = times.empty() ? 0 : times[times.size() * 99 / 100] * 1e3;
        state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2] * 1e3;
        state.counters["max_ms"] = times.empty() ? 0 : times.back() * 1e3;
        state.counters["cpu_p99_ms"] = cpuTimes.empty() ? 0 : cpuTimes[cpuTimes.size() * 99 / 100] * 1e3;
        state.counters["cpu_slow_frames"] = static_cast<double>(
            std::count_if(cpuTimes.begin(), cpuTimes.end(), [](double time) { return time >= kFrameBudget; }));
        std::string label = slow * 100 <= static_cast<long>(times.size()) ? "within the limit" : "above the limit";
        for (const auto& [screen, count] : slowByScreen) label += "; " + screen + " " + std::to_string(count);
        state.SetLabel(label);
    }
}

void FirstSpinRoadFrames(benchmark::State& state) {
    if (!bench::RanInItsOwnProcess(state, "FirstSpinRoadFrames")) TimeTheRoad(state, true);
}

/// The core's own share of each frame: the software rasteriser's filling, which a phone's GPU does beside it, is left
/// out.
void FirstSpinRoadFramesWithoutPixels(benchmark::State& state) {
    if (!bench::RanInItsOwnProcess(state, "FirstSpinRoadFramesWithoutPixels")) TimeTheRoad(state, false);
}

BENCHMARK(MainLobbyFrameAgainstBareGL)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstSpinRoadFrames)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(FirstSpinRoadFramesWithoutPixels)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
