// The main lobby's steady frame: our own CPU time for it, without the pixels that a phone's GPU fills beside it, and
// against a bare GL loop that draws the very same quads; then the frame times of a new player's road from loading to
// a first spin and back, with every frame drawn in full.

#include "bench/Allocations.h"
#include "bench/Casino.h"
#include "bench/DrawRecording.h"
#include "bench/Limits.h"
#include "bench/Steady.h"
#include "engine/app/EngineDirector.h"
#include "engine/app/Renderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "foundation/Thread.h"
#include "foundation/VLSNotificationCenter.h"
#include "tests/support/Paths.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr double kFrameBudget = 1.0 / 60;
/// Of the road's frames, those that take longer than a sixtieth of a second.
constexpr double kMostSlowFramesPercent = 1;
/// Our own CPU time for a steady lobby frame on this kind of machine (one core of 2.4 GHz), in microseconds: 1.5 times
/// what it took when this was written, so that our code growing by half fails.
constexpr double kMostOwnMicroseconds = 1.5 * 22;

/// As the host runs it: the clock moves on a sixtieth of a second.
void DrawLobbyFrame(EngineRasterisation rasterisation = EngineRasterisation::kDraw) {
    const engine::AutoreleasePool pool;
    engine::Clock::Advance(16'667us);
    engine::renderer::RenderFrame(rasterisation);
    glFinish();
}

/// A new player's main lobby, steady, and the quads of one of its frames. It is looked at at one time of the week, far
/// from the hourly tournament: on the wall clock, from ten minutes before each start, the tournament's notices open
/// bubbles now and then, which a frame that happens to meet one counts as the lobby's own.
class SteadyLobby {
public:
    explicit SteadyLobby(benchmark::State& state) {
        try {
            casino.emplace(data.Path());
            casino->Play("clock to Wed 10:11:00\nwait screen main_lobby\ndismiss\nwait frames 120\n");
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
        for (int frame = 0; frame < 60; ++frame) DrawLobbyFrame();
        bench::DrawRecording::Start();
        DrawLobbyFrame();
        quads = bench::DrawRecording::Stop();
        ready = true;
    }

    bool IsReady() const { return ready; }
    const bench::DrawRecording& Quads() const { return quads; }

    struct Allocations {
        /// Calls of `operator new` in a steady frame, on average.
        double perFrame = 0;
        /// The frames that started a transfer (the lobby polls its jackpots and saves the player now and then), and
        /// their calls of `operator new` on average, which a request and its reply take.
        int framesWithTransfers = 0;
        double perFrameWithTransfers = 0;
    };

    /// A server's reply is delivered before each frame is counted, outside it, so that a steady frame is one that
    /// neither delivers a reply nor starts a transfer.
    static Allocations CountAllocations() {
        constexpr int kCountedFrames = 900;
        long steady = 0;
        long withTransfers = 0;
        Allocations counts;
        for (int frame = 0; frame < kCountedFrames; ++frame) {
            const engine::AutoreleasePool pool;
            system_util::WaitForWorkers(60s);
            velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
            engine::Clock::Advance(16'667us);
            const std::uint64_t jobs = system_util::CountStartedJobs();
            const bench::CountedAllocations counted;
            engine::renderer::RenderFrame(EngineRasterisation::kDiscard);
            if (system_util::CountStartedJobs() == jobs) {
                steady += counted.Count();
            } else {
                withTransfers += counted.Count();
                ++counts.framesWithTransfers;
            }
        }
        counts.perFrame = static_cast<double>(steady) / (kCountedFrames - counts.framesWithTransfers);
        if (counts.framesWithTransfers > 0) {
            counts.perFrameWithTransfers = static_cast<double>(withTransfers) / counts.framesWithTransfers;
        }
        return counts;
    }

private:
    const test::TemporaryDirectory data;
    std::optional<bench::Casino> casino;
    bench::DrawRecording quads;
    bool ready = false;
};

/// The headline: our own CPU time for a steady frame, which is what the frame costs with none of its draw calls
/// reaching the driver, against the frame without pixels (the driver drawing into an empty viewport). Should stay
/// within its limit and allocate nothing once steady.
void MainLobbyFrameOwnCpu(benchmark::State& state) {
    if (bench::RanInItsOwnProcess(state, "MainLobbyFrameOwnCpu", bench::Rasteriser::kOneThread)) return;
    const SteadyLobby lobby(state);
    if (!lobby.IsReady()) return;
    const auto withoutDraws = [] {
        const bench::DrawRecording::WithoutDraws ownWorkOnly;
        DrawLobbyFrame(EngineRasterisation::kDiscard);
    };
    for ([[maybe_unused]] auto iteration : state) {
        const bench::Comparison cpu = bench::Compare([] { DrawLobbyFrame(EngineRasterisation::kDiscard); },
                                                     withoutDraws, 21, bench::Timing::kThreadCpu);
        const double ownMicroseconds = cpu.measured * 1e6;
        bench::SetFigure(state, "own_cpu_us", ownMicroseconds, kMostOwnMicroseconds);
        state.counters["share_of_a_frame_%"] = cpu.measured / kFrameBudget * 100;
        state.counters["frame_without_pixels_cpu_us"] = cpu.baseline * 1e6;
        if (bench::CountedAllocations::AreCounted()) {
            const SteadyLobby::Allocations allocations = SteadyLobby::CountAllocations();
            bench::SetFigure(state, "allocations/frame", allocations.perFrame, 0);
            state.counters["frames_with_transfers"] = allocations.framesWithTransfers;
            state.counters["allocations/frame_with_transfers"] = allocations.perFrameWithTransfers;
        }
        state.SetLabel(bench::LimitsLabel(state));
    }
}

/// With its pixels, on one rasteriser thread: should stay within 1.5 times the bare loop.
void MainLobbyFrameAgainstBareGL(benchmark::State& state) {
    if (bench::RanInItsOwnProcess(state, "MainLobbyFrameAgainstBareGL", bench::Rasteriser::kOneThread)) return;
    const SteadyLobby lobby(state);
    if (!lobby.IsReady()) return;
    for ([[maybe_unused]] auto iteration : state) {
        bench::Report(state, bench::Compare([&] { lobby.Quads().Replay(); }, [] { DrawLobbyFrame(); }), 1.5);
    }
    state.counters["draw_calls"] = static_cast<double>(lobby.Quads().CallCount());
    state.counters["vertices"] = static_cast<double>(lobby.Quads().VertexCount());
}

/// The road's frames with one screen on top.
struct ScreenFrames {
    int frames = 0;
    int slow = 0;
    std::size_t drawCalls = 0;
    std::size_t vertices = 0;

    void Add(const bench::Casino::FrameTime& frame) {
        ++frames;
        if (frame.seconds >= kFrameBudget) ++slow;
        drawCalls += frame.drawCalls;
        vertices += frame.vertices;
    }

    /// As "12 of 420 slow, 48 draw calls and 310 vertices a frame".
    std::string Describe() const {
        return std::to_string(slow) + " of " + std::to_string(frames) + " slow, " + std::to_string(drawCalls / frames) +
               " draw calls and " + std::to_string(vertices / frames) + " vertices a frame";
    }
};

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
        std::map<std::string, ScreenFrames> byScreen;
        ScreenFrames road;
        for (const bench::Casino::FrameTime& frame : casino.FrameTimes()) {
            times.push_back(frame.seconds);
            cpuTimes.push_back(frame.cpuSeconds);
            byScreen[frame.screen].Add(frame);
            road.Add(frame);
        }
        std::sort(times.begin(), times.end());
        std::sort(cpuTimes.begin(), cpuTimes.end());
        const auto slow = std::count_if(times.begin(), times.end(), [](double time) { return time >= kFrameBudget; });
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["slow_frames"] = static_cast<double>(slow);
        bench::SetFigure(state, "slow_frames_%",
                         times.empty() ? 0 : 100.0 * static_cast<double>(slow) / static_cast<double>(times.size()),
                         kMostSlowFramesPercent);
        state.counters["p99_ms"] = times.empty() ? 0 : times[times.size() * 99 / 100] * 1e3;
        state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2] * 1e3;
        state.counters["max_ms"] = times.empty() ? 0 : times.back() * 1e3;
        state.counters["cpu_p99_ms"] = cpuTimes.empty() ? 0 : cpuTimes[cpuTimes.size() * 99 / 100] * 1e3;
        state.counters["cpu_slow_frames"] = static_cast<double>(
            std::count_if(cpuTimes.begin(), cpuTimes.end(), [](double time) { return time >= kFrameBudget; }));
        if (road.frames > 0) {
            state.counters["draw_calls/frame"] = static_cast<double>(road.drawCalls) / road.frames;
            state.counters["vertices/frame"] = static_cast<double>(road.vertices) / road.frames;
        }
        std::string label = bench::LimitsLabel(state);
        for (const auto& [screen, frames] : byScreen) label += "; " + screen + ": " + frames.Describe();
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

BENCHMARK(MainLobbyFrameOwnCpu)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MainLobbyFrameAgainstBareGL)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstSpinRoadFrames)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(FirstSpinRoadFramesWithoutPixels)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
