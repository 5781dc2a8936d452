#pragma once

#include "engine/base/Callback.h"
#include "host/Host.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

namespace host {
class FrameSource;
class Player;
} // namespace host

namespace test {

/// A headless host on a fresh data folder: real GL, the test package, the Java classes and the development server.
/// Nothing of the casino is started, so a test brings up as much as it needs. Every frame moves the otherwise frozen
/// clock on by a sixtieth of a second. A screen that the full stack refuses fails the test, and the stack is empty
/// again after each. Set SUNNYCOVE_LOG=1 to see the core's log.
///
/// The process's singletons, observers and device settings are put back as a new run finds them once the test has
/// ended, so that every test passes in any order of the program's tests. A callback that the test hands to the core
/// is made with `ForTheTest` (or on an object of the test's own): it calls nothing once the test's body has returned.
class HostTest : public testing::Test {
protected:
    explicit HostTest(host::FrameSize size = {});
    ~HostTest() override;
    /// A fixture's own TearDown calls this one first.
    void TearDown() override;

    /// A callback on the test's locals, which may be called until the test's body has returned and never after:
    /// what the core keeps of it (an observer, a handler of a popup or a reply) then calls nothing.
    template <typename Function>
    Callback ForTheTest(Function function) const {
        return Callback(&testLifetime, std::move(function));
    }
    /// Cuts every callback made by `ForTheTest`, as the test's end does.
    void EndTheTestsCallbacks() { testLifetime.End(); }

    host::Host& Host() { return *runningHost; }
    host::JavaLayer& Java() { return runningHost->GetJava(); }
    server::DevServer& Server() { return runningHost->GetServer(); }
    host::Player& Player() { return *player; }
    std::filesystem::path Documents() const { return runningHost->GetDocumentsDirectory(); }

    /// Runs the core's main loop with no game in it: timers, notifications, tweens, screens and touches.
    void StartMainLoop();

    void Frames(int count);
    /// Runs frames until the condition holds; false when it has not after a generous wait.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

    /// Touches a layout object or native item at its centre; fails the test when there is none.
    void Tap(const std::string& name);
    /// In frame pixels from the top left.
    void Tap(EnginePoint point);
    /// Touches the shown object of that name past the right edge of its drawn box by half its width: outside what
    /// is drawn, inside margins of its own width. Fails the test when there is no such object.
    void TapBeside(const std::string& name);
    /// Touches the shown object of that name away from its centre: `across` of its drawn width to the right and `up`
    /// of its drawn height upwards (negative for left and down).
    void TapBeside(const std::string& name, float across, float up);
    void Drag(EnginePoint from, EnginePoint to);
    /// Runs lines of the journey language; fails the test at the first that does not hold.
    void Play(const std::string& script);
    /// Saves the frame as `shots/NAME.png` in the build folder.
    void Shot(const std::string& name);

    /// The lines logged so far that contain the text.
    int CountLogLines(const std::string& text) const;

private:
    struct LogRecord;
    struct Lifetime : CallbackTarget {
        void End() { RevokeCallbacks(); }
    };

    void EndTheRun();
    void EndLaunchedApplication();

    std::unique_ptr<LogRecord> log;
    TemporaryDirectory dataDirectory;
    std::unique_ptr<host::Host> runningHost;
    std::unique_ptr<host::FrameSource> frames;
    std::unique_ptr<host::Player> player;
    Lifetime testLifetime;
};

} // namespace test
