#include "engine/app/ProcessEnd.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "host/script/HeadlessFrames.h"
#include "host/script/Player.h"
#include "host/script/Script.h"
#include "net/http/Transfer.h"

#include <CLI/CLI.hpp>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CommandLine {
    host::HostOptions host;
    std::string script;
    std::string atExit;
    bool headless = false;
    bool verbose = false;
    /// Where the game started itself afresh in the middle of a headless run: the second at which the last process
    /// ended.
    std::optional<std::time_t> clockFrom;
};

constexpr const char* kClockFromOption = "--clock-from";

volatile std::sig_atomic_t interrupted = 0;

fs::path DefaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (dataHome && *dataHome ? dataHome : fs::path(home ? home : ".") / ".local/share") / "sunnycove";
}

constexpr int kShortestSide = 320;
constexpr int kLongestSide = 4096;

/// A landscape frame, at least kShortestSide high and at most kLongestSide wide.
host::FrameSize ParseSize(const std::string& text) {
    host::FrameSize size;
    char excess = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &excess) != 2) {
        throw CLI::ValidationError("--size", text + " is not WIDTHxHEIGHT, such as 1136x640");
    }
    const std::string limits = " (a landscape size from " + std::to_string(kShortestSide) + " pixels high to " +
                               std::to_string(kLongestSide) + " wide, such as 1136x640)";
    if (size.width < size.height) throw CLI::ValidationError("--size", text + " is not landscape" + limits);
    if (size.height < kShortestSide) throw CLI::ValidationError("--size", text + " is too low" + limits);
    if (size.width > kLongestSide) throw CLI::ValidationError("--size", text + " is too wide" + limits);
    return size;
}

void DeclareOptions(CLI::App& app, CommandLine& line) {
    line.host.dataDirectory = DefaultDataDirectory();
    line.host.buildDirectory = fs::read_symlink("/proc/self/exe").parent_path();
    app.add_option_function<std::string>(
           "--data-dir", [&](const std::string& folder) { line.host.dataDirectory = fs::absolute(folder); },
           "Where the documents folder and the server's database live")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { line.host.size = ParseSize(text); },
           "The frame size: landscape, " + std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide) +
               " pixels (1136x640)")
        ->type_name("WxH");
    app.add_flag("--headless", line.headless, "Run without a window or web view, frames unpaced");
    // The help names the argument FILE once, rather than adding the check's own name to it.
    app.add_option("--script", line.script, "Play a journey, then exit")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->type_name("FILE");
    app.add_option("--at-exit", line.atExit,
                   "Then play this journey too, whether the first reached its end or stopped at a failed line")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->type_name("FILE");
    app.add_option("--seed", line.host.seed, "Make the random numbers repeatable")->type_name("N");
    app.add_option("--device", line.host.device, "Play as another phone on the same server and data")
        ->type_name("NAME");
    app.add_flag("--verbose", line.verbose, "Print the core's log");
    app.add_flag("--frame-clock", line.host.frameClock,
                 "In the window, move the clock a sixtieth of a second with each frame, however late they come");
    app.add_flag("--fast-frames", line.host.fastFrames,
                 "With --frame-clock, draw each frame as soon as the window has taken the last, unpaced")
        ->needs("--frame-clock");
    app.add_option_function<int>(
           "--network-time-divisor", [](int divisor) { net::SetTimeLimitDivisor(divisor); },
           "Divide the network's time limits, and a headless frame's wait for a reply held back, by N: for tests of "
           "replies that never come")
        ->check(CLI::Range(1, 100))
        ->type_name("N");
    app.add_option(kClockFromOption, line.clockFrom,
                   "Go on from the second after this one (Unix time), as the game does when it starts afresh "
                   "headless; in the window the clock then runs on from there")
        ->type_name("SECONDS");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "sunnycove: " + std::string(error.what()) + '\n'; });
}

/// The window lives in a module of its own, next to the program, and is never unloaded: the toolkit cannot be.
std::unique_ptr<host::FrameSource> OpenWindow(host::Host& host) {
    const fs::path module = fs::read_symlink("/proc/self/exe").parent_path() / SUNNYCOVE_WINDOW_MODULE;
    void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("cannot load the window: ") + dlerror());
    using Opener = host::FrameSource* (*)(host::Host&);
    const auto open = reinterpret_cast<Opener>(dlsym(library, "SunnyCoveOpenWindow"));
    if (!open) throw std::runtime_error(std::string("cannot load the window: ") + dlerror());
    return std::unique_ptr<host::FrameSource>(open(host));
}

/// The sound library tells stderr, past the core's log, why it found no sound card: only --verbose shows that.
void OpenSoundDevice(bool verbose) {
    if (verbose) {
        EngineAudio::Shared().OpenDevice();
        return;
    }
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    EngineAudio::Shared().OpenDevice();
    std::fflush(stderr);
    if (kept >= 0) dup2(kept, STDERR_FILENO);
    for (int descriptor : {kept, nowhere}) {
        if (descriptor >= 0) close(descriptor);
    }
}

std::unique_ptr<host::FrameSource> OpenFrameSource(const CommandLine& line, host::Host& host) {
    if (line.headless) return std::make_unique<host::HeadlessFrames>(host, line.clockFrom);
    // A journey played partly headless goes on in the window on the calendar that the headless part reached, not on
    // the wall clock's.
    if (line.clockFrom) engine::Clock::SetSeconds(*line.clockFrom + 1);
    auto window = OpenWindow(host);
    OpenSoundDevice(line.verbose);
    return window;
}

/// The arguments of this run without the option `name` and its value, in either form.
std::vector<std::string> WithoutOption(const std::vector<std::string>& arguments, std::string_view name) {
    std::vector<std::string> kept;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == name) {
            ++index;
        } else if (!(argument.starts_with(name) && argument.substr(name.size()).starts_with('='))) {
            kept.push_back(arguments[index]);
        }
    }
    return kept;
}

/// The arguments of a run that goes on where this one ends: the script replaced by `script` when that is not empty,
/// and a headless run's clock going on from where it stands.
std::vector<std::string> ArgumentsToGoOn(const std::vector<std::string>& arguments, const CommandLine& line,
                                         const fs::path& script) {
    std::vector<std::string> kept = WithoutOption(WithoutOption(arguments, "--script"), kClockFromOption);
    if (!script.empty()) kept.insert(kept.end(), {"--script", script.string()});
    if (line.headless || line.clockFrom)
        kept.insert(kept.end(), {kClockFromOption, std::to_string(engine::Clock::Seconds())});
    return kept;
}

/// The rest of the journey, from the line after the one that is running, or from that line itself.
fs::path WriteRestOfScript(const CommandLine& line, bool fromRunningLine = false) {
    std::ifstream script(line.script);
    const fs::path rest = line.host.dataDirectory / "journey-after-exit";
    std::ofstream out(rest.string() + ".new");
    const int first = host::RunningScriptLine() + (fromRunningLine ? 0 : 1);
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        if (++number >= first) out << text << '\n';
    }
    out.close();
    fs::rename(rest.string() + ".new", rest);
    return rest;
}

/// Where a phone's app would end its process for good (after deleting the account, for one) and be started again
/// when the player comes back, this program starts afresh at once on the same data; a journey goes on with the line
/// after the one that was running, and headless, the world's clock goes on from where the run had taken it.
[[noreturn]] void StartAfresh(const std::vector<std::string>& arguments, const CommandLine& line) {
    const std::vector<std::string> again =
        ArgumentsToGoOn(arguments, line, line.script.empty() ? fs::path() : WriteRestOfScript(line));
    std::vector<char*> pointers;
    for (const std::string& argument : again) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    std::cout.flush();
    std::fflush(nullptr);
    execv("/proc/self/exe", pointers.data());
    std::cerr << "sunnycove: cannot start afresh: " << std::strerror(errno) << '\n';
    std::_Exit(EXIT_FAILURE);
}

/// The text of a process's `stat`, or nothing once the process has gone. Read with the system's own calls: a process
/// that ends between the listing and the read makes the read fail, which a stream's buffer throws for, and thrown
/// there it ended the game at its kill in place of starting it again.
std::optional<std::string> ProcessStat(const fs::path& process) {
    const int file = open((process / "stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string text;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(file, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    close(file);
    if (got < 0) return std::nullopt;
    return text;
}

/// Every process that this one started and those that they started, as the web view's, killed at once.
void KillDescendants() {
    std::vector<pid_t> parents = {getpid()};
    for (std::size_t next = 0; next < parents.size(); ++next) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            const std::optional<std::string> stat = ProcessStat(entry.path());
            if (!stat) continue;
            const std::string& text = *stat;
            // The parent is the second field after the command's name, which closes with the last parenthesis.
            const std::size_t close = text.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream fields(text.substr(close + 1));
            std::string state;
            pid_t parent = 0;
            fields >> state >> parent;
            if (parent == parents[next]) parents.push_back(static_cast<pid_t>(std::stol(name)));
        }
    }
    for (std::size_t index = 1; index < parents.size(); ++index) kill(parents[index], SIGKILL);
}

/// As a phone's system kills an app, and the player opens it again: this process image ends where it stands (no
/// destructor, no save flushed, no thread finishing its write), with the web view's processes, and the program starts
/// afresh on the same data, the journey going on from the line that was running, the clock from `clock`, in the
/// window too. Only the program's own output is flushed first, so that the journey's log reads whole.
[[noreturn]] void KillAndStartAgain(const std::vector<std::string>& arguments, const CommandLine& line,
                                    std::time_t clock) {
    std::vector<std::string> again = WithoutOption(WithoutOption(arguments, "--script"), kClockFromOption);
    again.insert(again.end(),
                 {"--script", WriteRestOfScript(line, true).string(), kClockFromOption, std::to_string(clock)});
    std::vector<char*> pointers;
    for (const std::string& argument : again) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    KillDescendants();
    execv("/proc/self/exe", pointers.data());
    std::cerr << "sunnycove: cannot start again after the kill: " << std::strerror(errno) << '\n';
    std::_Exit(EXIT_FAILURE);
}

/// Headless frames are never looked at, and draw into an empty viewport: the software rasteriser's threads would have
/// nothing to fill, yet each of them is woken for every frame and keeps buffers of its own. It then draws on the thread
/// that calls GL. It reads this once, as the first display is opened; one set in the environment is kept.
void DrawHeadlessFramesOnOneThread() { setenv("LP_NUM_THREADS", "0", 0); }

/// The journey, then the one for its exit, which sees the game as the first left it, at its end or at the line that
/// failed. The first's failure is the one that the program ends with.
void PlayJourney(host::Player& player, const CommandLine& line) {
    std::exception_ptr failed;
    try {
        std::ifstream script(line.script);
        host::RunScript(player, script);
    } catch (const std::exception&) {
        failed = std::current_exception();
    }
    if (!line.atExit.empty()) {
        try {
            std::ifstream script(line.atExit);
            host::RunScript(player, script);
        } catch (const std::exception& error) {
            if (!failed) throw;
            std::cerr << "sunnycove: at exit: " << error.what() << '\n';
        }
    }
    if (failed) std::rethrow_exception(failed);
}

void Play(const CommandLine& line, const std::vector<std::string>& arguments) {
    engine::SetProcessEndHandler([&line, arguments](int) { StartAfresh(arguments, line); });
    host::SetKillHandler([&line, arguments](std::time_t clock) { KillAndStartAgain(arguments, line, clock); });
    if (line.headless) DrawHeadlessFramesOnOneThread();
    host::Host host(line.host);
    const std::unique_ptr<host::FrameSource> frames = OpenFrameSource(line, host);
    host::Player player(host, *frames);
    host.Launch();
    if (line.host.seed != 0) host::probe::SeedRandomNumbers(line.host.seed);

    if (line.script.empty()) {
        for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
        while (!host.IsQuitRequested() && !interrupted) frames->NextFrame();
    } else {
        PlayJourney(player, line);
    }
    host.SetInBackground(true);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Sunny Cove, a seaside social casino", "sunnycove");
    CommandLine line;
    DeclareOptions(app, line);
    CLI11_PARSE(app, argc, argv);
    if (!line.verbose) engine::SetLogSink(nullptr);

    try {
        Play(line, std::vector<std::string>(argv, argv + argc));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "sunnycove: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
