/*
 * Runs the casino under a benchmark's control and measures what its frames, threads and memory
 * cost. A benchmark first goes through `RanInItsOwnProcess`, which starts the program again for
 * that benchmark alone and copies the figures back from a JSON file. In the new process a `Casino`
 * builds the host, then `Frames`, then the player; `Play` feeds script lines to the player, which
 * is given `Frames` as its source of frames. `NextFrame` moves the frozen engine clock, runs one
 * frame and, while timing is on, appends its cost to `times`.
 */
#include "bench/Casino.h"

#include "bench/DrawRecording.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/graphics/GLState.h"
#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "host/script/Player.h"
#include "host/script/Script.h"
#include "tests/support/Paths.h"

#include <GLES2/gl2.h>
#include <json/reader.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameTime = 16'667us;
constexpr auto kLongestWaitForWorkers = 30ms;

// As the headless host does: a reply that arrives within a frame's wait is taken in that frame.
void WaitForWorkers() {
    // The deadline is on the steady clock because the engine's is frozen between frames. Workers
    // still busy after 30 ms are left to their work and the frame goes ahead.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWaitForWorkers;
    while (host::probe::AreWorkersBusy() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(200us);
    }
}

constexpr const char* kOwnProcessMark = "SUNNYCOVE_BENCH_ALONE";
constexpr const char* kRasteriserThreads = "LP_NUM_THREADS";

double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

std::vector<int> ThreadsOfThisProcess() {
    std::vector<int> threads;
    // Linux keeps one directory here for each live thread, named by its id.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.push_back(std::stoi(entry.path().filename()));
    }
    return threads;
}

/// The first figure of the thread's scheduler statistics is its time on a CPU, in nanoseconds; 0 once it has ended.
double CpuSecondsOfThread(int thread) {
    std::ifstream statistics("/proc/self/task/" + std::to_string(thread) + "/schedstat");
    double nanoseconds = 0;
    statistics >> nanoseconds;
    return nanoseconds * 1e-9;
}

/// The figures of the single benchmark in the file.
void CopyFigures(benchmark::State& state, const std::filesystem::path& file) {
    Json::Value root;
    std::ifstream text(file);
    // A process that died before writing its figures leaves a file that is missing or does not
    // parse, so this is also where its failure shows.
    if (!Json::Reader().parse(text, root) || root["benchmarks"].empty()) {
        return state.SkipWithError("the benchmark's own process failed");
    }
    const Json::Value& figures = root["benchmarks"][0];
    for (const std::string& key : figures.getMemberNames()) {
        // These numbers are the benchmark library's own, and this process reports its own for
        // them. "index" is matched anywhere in the key, which covers names such as "family_index".
        // The numbers left over are the counters that the benchmark set.
        const bool standard = key == "iterations" || key == "real_time" || key == "cpu_time" ||
                              key.find("index") != std::string::npos || key == "threads" || key == "repetitions";
        if (figures[key].isNumeric() && !standard) state.counters[key] = figures[key].asDouble();
    }
    if (figures.isMember("error_message")) return state.SkipWithError(figures["error_message"].asCString());
    state.SetLabel(figures["label"].asString());
}

} // namespace

// Covers the server's threads too, since they share the process; `ServerCpuSeconds` is what a
// caller takes off to get the client's part.
double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

bool RanInItsOwnProcess(benchmark::State& state, const std::string& name, Rasteriser rasteriser) {
    // The mark reaches the new process through its environment. There the answer is false and the
    // benchmark's body runs; without the mark each process would start another.
    if (std::getenv(kOwnProcessMark)) return false;
    const test::TemporaryDirectory folder;
    const std::filesystem::path figures = folder.Path() / "figures.json";
    // Resolves to the running executable, whatever the working directory or the name it was
    // started by.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // The anchor and the slash keep out benchmarks whose names merely contain this one:
    // "NewPlayerConnections" matches "NewPlayerConnections/iterations:1/real_time" but not a
    // longer name that starts the same way. The benchmark therefore needs a suffix, such as the
    // one `Iterations(1)` gives it.
    const std::string filter = "--benchmark_filter=^" + name + "/";
    const std::string output = "--benchmark_out=" + figures.string();
    for ([[maybe_unused]] auto iteration : state) {
        const pid_t child = fork();
        if (child == 0) {
            // Set after the fork, so this process stays unmarked and its later benchmarks get
            // processes of their own too.
            setenv(kOwnProcessMark, "1", 1);
            if (rasteriser == Rasteriser::kOneThread) setenv(kRasteriserThreads, "0", 1);
            // Its figures come back through the file; the table is printed here.
            freopen("/dev/null", "w", stdout);
            execl(program.c_str(), program.c_str(), filter.c_str(), output.c_str(), "--benchmark_out_format=json",
                  static_cast<char*>(nullptr));
            // Reached only if the program could not be started. `_exit` leaves without running the
            // exit handlers and buffered output copied from the parent.
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    CopyFigures(state, figures);
    return true;
}

void MeasureAlone(benchmark::State& state, const std::string& name,
                  const std::function<void(benchmark::State&)>& measure, Rasteriser rasteriser) {
    // True means that the figures are already in `state` and the loop has run, so nothing may be
    // measured here again.
    if (RanInItsOwnProcess(state, name, rasteriser)) return;
    for ([[maybe_unused]] auto iteration : state) {
        try {
            measure(state);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

class Casino::Frames : public host::FrameSource {
public:
    // Freezing makes game time depend on the frames run, not on how fast the machine runs them: 60
    // frames add 1.00002 s.
    explicit Frames(host::Host& host) : host(host) { engine::Clock::SetFrozen(true); }

    void NextFrame() override {
        // Waiting comes before the timestamps, so it is not part of a frame's time.
        WaitForWorkers();
        engine::Clock::Advance(kFrameTime);
        if (!timed) {
            host.RunFrame(false);
            // As a swap would, the next frame waits for this one: the software rasteriser keeps a frame's work, and
            // what it frees, until the frame is done, and with frames only flushed it lets them pile up unevenly.
            glFinish();
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ThreadCpuSeconds();
        // The tallies run from the program's start, so a frame's share is the difference: 1,200
        // calls before and 1,260 after make 60.
        const DrawRecording::Tally startDraws = DrawRecording::Tallied();
        host.RunFrame(drawn);
        // Finishing makes the time include the pixels; flushing only hands the commands over. Both
        // come before the clocks are read again.
        drawn ? glFinish() : glFlush();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpuSeconds = ThreadCpuSeconds() - startCpu;
        const DrawRecording::Tally draws = DrawRecording::Tallied();
        // Read after the frame, so a frame that changes the screen is filed under the one it
        // leaves on top.
        const std::vector<std::string> screens = host::probe::ScreenNames();
        times.push_back({seconds, cpuSeconds, screens.empty() ? "none" : screens.front(),
                         draws.calls - startDraws.calls, draws.vertices - startDraws.vertices});
    }

    host::Host& host;
    bool timed = false;
    bool drawn = true;
    std::vector<FrameTime> times;
};

Casino::Casino(const std::filesystem::path& dataDirectory) {
    engine::SetLogSink(nullptr);
    // A frame without pixels is measured as a phone's driver would take it, every draw call made.
    engine::gl::SetEmptyViewportTakesCalls(true);
    // Must be taken before the host is made: the server's threads are found as those that are new
    // afterwards. With 100 before and 100, 101 and 102 after, 101 and 102 are kept.
    const std::vector<int> before = ThreadsOfThisProcess();
    host = std::make_unique<host::Host>(
        host::HostOptions{dataDirectory, test::BuildDirectory(), "package.zip", {}, 1, ""});
    // Of the threads that the host starts and keeps, all but the software rasteriser's are the server's.
    for (int thread : ThreadsOfThisProcess()) {
        if (std::find(before.begin(), before.end(), thread) == before.end()) serverThreads.push_back(thread);
    }
    // Made before the launch, so that the clock already stands still when the host starts up.
    frames = std::make_unique<Frames>(*host);
    player = std::make_unique<host::Player>(*host, *frames);
    host->Launch();
    host::probe::SeedRandomNumbers(1);
}

// The player was given the host and the frames, and the frames refer to the host, so they go in
// the reverse of the order they were made in. The clock is reset last, when none of them is left.
Casino::~Casino() {
    host->SetInBackground(true);
    player.reset();
    frames.reset();
    host.reset();
    engine::Clock::Reset();
}

void Casino::Play(const std::string& script) {
    std::istringstream lines(script);
    host::RunScript(*player, lines);
}

// Frames kept earlier stay in the list when timing is switched off or on again. `drawn` has no
// effect while `timed` is false.
void Casino::TimeFrames(bool timed, bool drawn) {
    frames->timed = timed;
    frames->drawn = drawn;
}

// The list itself, not a copy: playing on with timing switched on adds to it and may move its
// elements.
const std::vector<Casino::FrameTime>& Casino::FrameTimes() const { return frames->times; }

// A running total, so the cost of a stretch is the difference of two calls. A thread that has
// ended adds 0, which takes its earlier time out of the sum.
double Casino::ServerCpuSeconds() const {
    double seconds = 0;
    for (int thread : serverThreads) seconds += CpuSecondsOfThread(thread);
    return seconds;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    // The first two figures are the total and the resident size, both in pages: 25,000 resident
    // pages of 4,096 bytes make 102,400,000 bytes.
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::string FirstSpinJourney() {
    std::ifstream journey(test::SourceDirectory() / "tests/journeys/first_spin.journey");
    std::string script;
    // Reading stops at the line "restart", which is itself left out.
    for (std::string line; std::getline(journey, line) && line != "restart";) {
        if (!line.starts_with("shot ")) script += line + '\n';
    }
    return script;
}

} // namespace bench
