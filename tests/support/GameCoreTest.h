#pragma once

#include "core/TWGame.h"
#include "tests/support/HostTest.h"
#include "tests/support/TestGameDelegate.h"

#include <json/value.h>

class GameApplication;

namespace test {

/// The real application, game singleton and loading flow, with a `TestGameDelegate` in place of the casino. The
/// managers exist from the start; nothing is loaded until `Launch`.
class GameCoreTest : public HostTest {
protected:
    /// The record key of the server's first player.
    static constexpr const char* kPlayerKey = "player1";

    GameCoreTest();
    /// With the app's own delegate in place of the test's; `Delegate` is then not to be used.
    explicit GameCoreTest(std::unique_ptr<tarnwick::TWGameDelegate> appDelegate, host::FrameSize size = {});
    ~GameCoreTest() override;

    static tarnwick::TWGame& Game() { return *tarnwick::TWGame::GetInstance(); }
    TestGameDelegate& Delegate() { return *delegate; }

    void Launch();
    /// Launches, and runs until every loading step is done.
    void Load();
    /// Reloads, and runs until every loading step is done.
    void Reload();
    [[nodiscard]] bool RunUntilLoaded();
    /// Until that screen has faded in.
    [[nodiscard]] bool RunUntilScreen(const std::string& name);

    /// Changes, for this test, a file of the server's data ("initConfig") or one of its sheets.
    void EditServerFile(const std::string& name, const std::function<void(Json::Value&)>& edit);
    void SetServerSheet(const std::string& name, const std::string& rowsJson);

private:
    TestGameDelegate* delegate = nullptr;
    std::unique_ptr<GameApplication> application;
};

} // namespace test
