// Headless, from the start of the process to the main lobby of a returning player, with the memory it holds at its
// peak. The program itself is run, as a player would start it.

#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr double kLongestStart = 2;
constexpr double kMostMegabytes = 250;
constexpr int kStarts = 7;
const char* const kTakeTheDailyBonus = R"(wait screen DailyBonusScreen
wait ready CollectBtn
tap CollectBtn
wait screen main_lobby
wait saved
)";

struct Start {
    double secondsToLobby = 0;
    double peakMegabytes = 0;
};

fs::path WriteJourney(const fs::path& folder, const std::string& name, const std::string& lines) {
    const fs::path file = folder / name;
    std::ofstream(file) << lines;
    return file;
}

/// Runs the program on the journey. The time is taken when it prints the line `awaited`; empty takes no time.
Start RunProgram(const fs::path& data, const fs::path& journey, const std::string& awaited) {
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
        if (start.secondsToLobby == 0 && !awaited.empty() && awaited + '\n' == line) {
            start.secondsToLobby = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
    }
    std::fclose(lines);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the journey failed");
    if (!awaited.empty() && start.secondsToLobby == 0) throw std::runtime_error("the program never reached the lobby");
    start.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return start;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Should take under two seconds and 250 MB.
void ReturningPlayerStartsInTheLobby(benchmark::State& state) {
    const test::TemporaryDirectory folder;
    const fs::path data = folder.Path() / "data";
    // The first start makes the player; the second takes the bonus offered to a returning one.
    RunProgram(data, WriteJourney(folder.Path(), "new.journey", "wait screen main_lobby\ndismiss\nwait saved\n"), "");
    RunProgram(data, WriteJourney(folder.Path(), "again.journey", kTakeTheDailyBonus), "");
    const fs::path journey = WriteJourney(folder.Path(), "lobby.journey", "wait screen main_lobby\nprint screen\n");
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> seconds;
        std::vector<double> megabytes;
        for (int run = 0; run < kStarts; ++run) {
            const Start start = RunProgram(data, journey, "screen=main_lobby");
            seconds.push_back(start.secondsToLobby);
            megabytes.push_back(start.peakMegabytes);
        }
        state.counters["seconds"] = Median(seconds);
        state.counters["slowest_seconds"] = *std::max_element(seconds.begin(), seconds.end());
        state.counters["peak_MB"] = *std::max_element(megabytes.begin(), megabytes.end());
        const bool within = Median(seconds) < kLongestStart && state.counters["peak_MB"] < kMostMegabytes;
        state.SetLabel(within ? "within the limit" : "above the limit");
    }
}

BENCHMARK(ReturningPlayerStartsInTheLobby)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
