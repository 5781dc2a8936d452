/*
 * Runs the built program as a child process on a script file and reads its figures back from its
 * standard output. A journey's text is written to disk first, then the child plays it while the
 * parent parses the lines it prints, and the exit status decides whether the figures are returned
 * or an exception is thrown. What carries over from one run to the next is the data folder, so the
 * runs that prepare a player must come before the measured one, on the same folder.
 */
#include "bench/Program.h"

#include "tests/support/Paths.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFramesLine = "frames=";
constexpr std::string_view kConnectionsLine = "connections=";
constexpr std::string_view kPeakMemoryLine = "memory.peak=";

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

/// "HOST COUNT, HOST COUNT", or "none".
std::map<std::string, long> ReadConnections(std::string_view list) {
    std::map<std::string, long> connections;
    std::istringstream items{std::string(list)};
    // Splitting on spaces leaves the comma on the count: "a.test 2, b.test 1" reads "2,", cut to
    // 2, then 1. "none" has no second word, so the map stays empty.
    for (std::string host, count; items >> host >> count;) {
        if (!count.empty() && count.back() == ',') count.pop_back();
        connections[host] = std::atol(count.c_str());
    }
    return connections;
}

} // namespace

fs::path WriteJourney(const fs::path& folder, const std::string& name, const std::string& lines) {
    const fs::path file = folder / name;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // program opens it.
    std::ofstream(file) << lines;
    return file;
}

// The time is taken when the program prints how many frames it has run.
ProgramRun RunProgram(const fs::path& data, const fs::path& journey) {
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
        // Reached only when `execl` fails. `_exit` skips the exit handlers and buffered output
        // copied from the parent, and 127 makes the parent throw.
        _exit(127);
    }
    // The reading loop ends only once no write end is open, so keeping this one would hang it.
    close(output[1]);
    ProgramRun run;
    FILE* lines = fdopen(output[0], "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, lines)) {
        std::string_view line(buffer);
        if (line.ends_with('\n')) line.remove_suffix(1);
        if (run.seconds == 0 && line.starts_with(kFramesLine)) {
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            run.frames = std::atof(std::string(line.substr(kFramesLine.size())).c_str());
        } else if (line.starts_with(kConnectionsLine)) {
            run.connections = ReadConnections(line.substr(kConnectionsLine.size()));
        } else if (line.starts_with(kPeakMemoryLine)) {
            // Kibibytes to megabytes: 262144 gives 256.
            run.peakMegabytes = std::atof(std::string(line.substr(kPeakMemoryLine.size())).c_str()) / 1024;
        }
    }
    std::fclose(lines);
    int status = 0;
    rusage usage{};
    // Waits after the output is drained, since a child blocked on a full pipe would never exit.
    // `wait4` gives the usage of this child alone, not of earlier runs.
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the journey failed");
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    return run;
}

void PlayJourney(const fs::path& data, const std::string& name, const std::string& lines) {
    // `lines` must end with a newline, or the added step would join its last one.
    RunProgram(data, WriteJourney(data.parent_path(), name, lines + "print frames\n"));
}

void MakeReturningPlayer(const fs::path& data) {
    PlayJourney(data, "new.journey", "wait screen main_lobby\ndismiss\nwait saved\n");
}

// The second start takes the bonus offered to a returning player; the day's is taken from then on.
void MakePlayerWhoTookTheDailyBonus(const fs::path& data) {
    MakeReturningPlayer(data);
    PlayJourney(data, "again.journey", R"(wait screen DailyBonusScreen
wait ready CollectBtn
tap CollectBtn
wait screen main_lobby
wait saved
)");
}

} // namespace bench
