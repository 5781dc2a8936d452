#include "engine/audio/EngineAudio.h"
#include "engine/base/Log.h"
#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "host/script/HeadlessFrames.h"
#include "host/script/Player.h"
#include "host/script/Script.h"

#include <CLI/CLI.hpp>
#include <dlfcn.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

struct CommandLine {
    host::HostOptions host;
    std::string script;
    bool headless = false;
    bool verbose = false;
};

volatile std::sig_atomic_t interrupted = 0;

fs::path DefaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (dataHome && *dataHome ? dataHome : fs::path(home ? home : ".") / ".local/share") / "sunnycove";
}

host::FrameSize ParseSize(const std::string& text) {
    constexpr int kShortestSide = 320;
    constexpr int kLongestSide = 4096;
    host::FrameSize size;
    char excess = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &excess) != 2 ||
        size.height < kShortestSide || size.width < size.height || size.width > kLongestSide) {
        throw CLI::ValidationError("--size", "expected a landscape size such as 1136x640");
    }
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
           "--size", [&](const std::string& text) { line.host.size = ParseSize(text); }, "The frame size (1136x640)")
        ->type_name("WxH");
    app.add_flag("--headless", line.headless, "Run without a window or web view, frames unpaced");
    app.add_option("--script", line.script, "Play a journey, then exit")->check(CLI::ExistingFile);
    app.add_option("--seed", line.host.seed, "Make the random numbers repeatable");
    app.add_flag("--verbose", line.verbose, "Print the core's log");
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

std::unique_ptr<host::FrameSource> OpenFrameSource(const CommandLine& line, host::Host& host) {
    if (line.headless) return std::make_unique<host::HeadlessFrames>(host);
    auto window = OpenWindow(host);
    EngineAudio::Shared().OpenDevice();
    return window;
}

void Play(const CommandLine& line) {
    host::Host host(line.host);
    const std::unique_ptr<host::FrameSource> frames = OpenFrameSource(line, host);
    host::Player player(host, *frames);
    host.Launch();
    if (line.host.seed != 0) host::probe::SeedRandomNumbers(line.host.seed);

    if (line.script.empty()) {
        for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
        while (!host.IsQuitRequested() && !interrupted) frames->NextFrame();
    } else {
        std::ifstream script(line.script);
        host::RunScript(player, script);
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
        Play(line);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "sunnycove: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
