#pragma once

#include "host/FrameSource.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Host;
class Player;
} // namespace host

namespace bench {

/// The whole casino on the shipped package, headless, as a player finds it: the host, its development server and
/// the core, on a data folder of its own. Frames are unpaced and move the clock a sixtieth of a second each.
class Casino {
public:
    /// A new player, unless the folder already holds one.
    explicit Casino(const std::filesystem::path& dataDirectory);
    Casino(const Casino&) = delete;
    Casino& operator=(const Casino&) = delete;
    ~Casino();

    /// Runs lines of the journey language; throws at the first that does not hold.
    void Play(const std::string& script);

    /// From now on each frame's time is kept: drawn in full, with its pixels finished, or only its logic and draw calls
    /// with no pixels filled.
    void TimeFrames(bool timed, bool drawn = true);
    struct FrameTime {
        double seconds = 0;
        /// What the frame's own thread spent on it, which another process's load on the machine does not stretch.
        double cpuSeconds = 0;
        /// The screen that was on top, or "none" between screens.
        std::string screen;
        /// The frame's draw calls and their vertices.
        std::size_t drawCalls = 0;
        std::size_t vertices = 0;
    };
    const std::vector<FrameTime>& FrameTimes() const;

    host::Host& Host() { return *host; }
    /// What the threads of the development server, which shares the process, have spent so far. Only where the
    /// rasteriser draws on one thread: its own threads would count as the server's.
    double ServerCpuSeconds() const;

private:
    class Frames;

    std::vector<int> serverThreads;

    std::unique_ptr<host::Host> host;
    std::unique_ptr<Frames> frames;
    std::unique_ptr<host::Player> player;
};

/// One casino is made per process: the core's singletons outlive it. A benchmark that makes one starts with
///
///     if (bench::RanInItsOwnProcess(state, "MachineTrips")) return;
///
/// which, unless this process is the one started for it, runs that benchmark alone in a new process of this program
/// and reports its counters and label as its own.
///
/// With `Rasteriser::kOneThread` the software rasteriser of that process draws on the thread that calls GL alone,
/// which costs the same every time whatever else the machine is doing; it takes effect only before the first display
/// is opened, hence at the start of a process.
enum class Rasteriser { kThreads, kOneThread };
bool RanInItsOwnProcess(benchmark::State& state, const std::string& name, Rasteriser rasteriser = Rasteriser::kThreads);

/// The whole benchmark for one that makes a casino: `measure` runs once, in a process of its own, and what it throws
/// becomes the benchmark's error.
void MeasureAlone(benchmark::State& state, const std::string& name,
                  const std::function<void(benchmark::State&)>& measure, Rasteriser rasteriser = Rasteriser::kThreads);

/// What this process has spent on all its threads, and on the calling one.
double ProcessCpuSeconds();
double ThreadCpuSeconds();

/// Bytes of the heap that are in use.
std::size_t HeapInUse();
/// Bytes of memory that the process holds.
std::size_t ResidentBytes();

/// The journey of a new player's first spin, as the tests play it, without its screenshots and up to its restart: one
/// casino is one process.
std::string FirstSpinJourney();

} // namespace bench
