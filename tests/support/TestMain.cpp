#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "foundation/Settings.h"
#include "foundation/Thread.h"
#include "tests/support/Paths.h"

#include <execinfo.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace {

/// An exception that no one catches, on a worker or through a function that may not throw, ends the process where it
/// was thrown: say what it was and the calls that led there, which the test's own report cannot.
[[noreturn]] void ReportUncaught() {
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "uncaught %s: %s\n", typeid(error).name(), error.what());
        } catch (...) {
            std::fprintf(stderr, "uncaught exception of another type\n");
        }
    } else {
        std::fprintf(stderr, "terminated without an exception\n");
    }
    std::fprintf(stderr, "at (offsets into the program and its libraries):\n");
    std::fflush(stderr);
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
    std::abort();
}

/// The app reads its settings from its package once, as the library loads, and keeps them for the run. Here they are
/// read from the tests' package before any test runs: whichever test came first, one without a package of its own
/// would otherwise leave every later test of the process with empty settings. No package stays open after.
void ReadTheSettings() {
    const engine::LogSink previous = engine::SetLogSink([](const std::string&) {});
    if (engine::files::SetPackagePath(test::BuildDirectory() / "test-package.zip")) velisto::GetSettings();
    engine::files::SetPackagePath("");
    engine::SetLogSink(previous);
}

} // namespace

int main(int argc, char** argv) {
    std::set_terminate(ReportUncaught);
    testing::InitGoogleMock(&argc, argv);
    ReadTheSettings();
    const engine::AutoreleasePool pool;
    const int result = RUN_ALL_TESTS();
    // As a host does at its end, for the tests that have none: the threads kept for workers go before the process.
    system_util::EndIdleWorkers();
    return result;
}
