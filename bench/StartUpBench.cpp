// Headless, from the start of the process to the first screen that a player can use, for a new player, a returning
// one, and a returning one whose first screen is the daily bonus. The program itself is run, as a player would start
// it; its CPU time and its peak memory include those of its development server. Headless frames are unpaced, so the
// frames it took are also given as the time they would take at 60 a second, which the splash alone sets on a phone.

#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

constexpr double kLongestStart = 1;
constexpr double kMostMegabytes = 200;
constexpr int kStarts = 5;
constexpr double kFramesPerSecond = 60;
constexpr char kFramesLine[] = "frames=";

const char* const kNewPlayer = "wait screen main_lobby\nprint frames\n";
const char* const kReturningPlayer = "wait screen main_lobby\nprint frames\n";
const char* const kDailyBonus = "wait screen DailyBonusScreen\nwait ready CollectBtn\nprint frames\n";
const char* const kTakeTheDailyBonus = R"(wait screen DailyBonusScreen
wait ready CollectBtn
tap CollectBtn
wait screen main_lobby
wait saved
)";

struct Start {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    double frames = 0;
};

fs::path WriteJourney(const fs::path& folder, const std::string& name, const std::string& lines) {
    const fs::path file = folder / name;
    std::ofstream(file) << lines;
    return file;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

/// Runs the program on the journey. The time is taken when it prints how many frames it has run.
Start RunProgram(const fs::path& data, const fs::path& journey) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        const std::string program = test::BuildDirectory() / "sunnycove";
        execl(program.c_str(), program.c_str(), "--headless", "--seed", "1", "--data-dir", data.c_str(), "--script",
              journey.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    Start start;
    FILE* lines = fdopen(output[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, lines)) {
        if (start.seconds == 0 && std::string_view(line).starts_with(kFramesLine)) {
            start.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            start.frames = std::atof(line + std::size(kFramesLine) - 1);
        }
    }
    std::fclose(lines);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the journey failed");
    start.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    start.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    return start;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// `prepare` readies a data folder for one measured start; `journey` is the start itself.
void MeasureStarts(benchmark::State& state, const std::function<void(const fs::path&)>& prepare,
                   const std::string& journey) {
    const test::TemporaryDirectory folder;
    const fs::path measured = WriteJourney(folder.Path(), "measured.journey", journey);
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<Start> starts;
        try {
            for (int run = 0; run < kStarts; ++run) {
                const fs::path data = folder.Path() / ("data" + std::to_string(run));
                prepare(data);
                starts.push_back(RunProgram(data, measured));
            }
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        const auto figure = [&](double Start::*field) {
            std::vector<double> values;
            for (const Start& start : starts) values.push_back(start.*field);
            return values;
        };
        const std::vector<double> seconds = figure(&Start::seconds);
        state.counters["seconds"] = Median(seconds);
        state.counters["slowest_seconds"] = *std::max_element(seconds.begin(), seconds.end());
        state.counters["cpu_seconds"] = Median(figure(&Start::cpuSeconds));
        const std::vector<double> megabytes = figure(&Start::peakMegabytes);
        state.counters["peak_MB"] = *std::max_element(megabytes.begin(), megabytes.end());
        state.counters["frames"] = Median(figure(&Start::frames));
        state.counters["seconds_at_60_fps"] = state.counters["frames"] / kFramesPerSecond;
        const bool within = Median(seconds) < kLongestStart && state.counters["peak_MB"] < kMostMegabytes;
        state.SetLabel(within ? "within the limit" : "above the limit");
    }
}

/// Plays a journey on the data folder, unmeasured.
void Play(const fs::path& data, const std::string& name, const std::string& lines) {
    RunProgram(data, WriteJourney(data.parent_path(), name, lines + "print frames\n"));
}

void MakePlayer(const fs::path& data) { Play(data, "new.journey", "wait screen main_lobby\ndismiss\nwait saved\n"); }

// Each should take under a second and 200 MB.

void NewPlayerStarts(benchmark::State& state) {
    MeasureStarts(
        state, [](const fs::path&) {}, kNewPlayer);
}

void ReturningPlayerStartsInTheLobby(benchmark::State& state) {
    // The second start takes the bonus offered to a returning player; the day's is taken from then on.
    MeasureStarts(
        state,
        [](const fs::path& data) {
            MakePlayer(data);
            Play(data, "again.journey", kTakeTheDailyBonus);
        },
        kReturningPlayer);
}

void ReturningPlayerStartsOnTheDailyBonus(benchmark::State& state) { MeasureStarts(state, &MakePlayer, kDailyBonus); }

BENCHMARK(NewPlayerStarts)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(ReturningPlayerStartsInTheLobby)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(ReturningPlayerStartsOnTheDailyBonus)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
