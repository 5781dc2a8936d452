#include "tests/support/GameCoreTest.h"

#include "core/GameApplication.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/app/EngineView.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/World.h"
#include "services/analytics/TWInhouseErrorTracker.h"

namespace test {

GameCoreTest::GameCoreTest() : GameCoreTest(std::make_unique<TestGameDelegate>()) {}

GameCoreTest::GameCoreTest(std::unique_ptr<tarnwick::TWGameDelegate> appDelegate, host::FrameSize frameSize)
    : HostTest(frameSize) {
    const host::FrameSize size = Host().GetFrameSize();
    EngineView::Shared().SetFrameSize(size.width, size.height);
    delegate = dynamic_cast<TestGameDelegate*>(appDelegate.get());
    application = std::make_unique<GameApplication>(std::move(appDelegate));
    // Launching makes the error reporter on the main thread before any transfer can report; so must a test that
    // sends without launching, or the first failing worker makes it, and its observers, under the main loop's feet.
    tarnwick::TWInhouseErrorTracker::GetInstance();
    Server().WithWorld([](server::World& world) { world.presetPlayerKeys = {kPlayerKey}; });
}

// The screen stack is the process's: screens this run kept on it would fill the next test's, which then could not show
// its loading screen. They go while the game that made them is still there to unload them.
GameCoreTest::~GameCoreTest() {
    EndTheTestsCallbacks();
    velisto::VLSScreenManager::GetInstance()->RemoveAllScreens(true);
}

void GameCoreTest::Launch() {
    application->Run();
    Frames(1);
}

void GameCoreTest::Load() {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
}

void GameCoreTest::Reload() {
    Game().ReloadGame();
    ASSERT_TRUE(RunUntilLoaded());
}

bool GameCoreTest::RunUntilLoaded() {
    return RunUntil([] { return Game().getGameLoadingCompleted(); });
}

bool GameCoreTest::RunUntilScreen(const std::string& name) {
    return RunUntil([&] {
        return Game().getCurrentScreen() == name && !velisto::VLSLoadingScreen::GetInstance()->IsLoadingSomething();
    });
}

void GameCoreTest::EditServerFile(const std::string& name, const std::function<void(Json::Value&)>& edit) {
    Server().WithWorld([&](server::World& world) { edit(world.data.File(name)); });
}

void GameCoreTest::SetServerSheet(const std::string& name, const std::string& rowsJson) {
    Server().WithWorld([&](server::World& world) { world.data.Sheets()[name] = server::ParseJson(rowsJson).value(); });
}

} // namespace test
