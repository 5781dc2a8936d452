/*
 * Builds the game on the app's own delegate and gives tests short ways to its state. `SetUp` has
 * to finish before a test reads the delegate or the player's record or replaces a sheet.
 */
#include "tests/support/AppGameTest.h"

#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/player/SunnyUserData.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/catalogue/TWMachineVO.h"

namespace test {

AppGameTest::AppGameTest() : GameCoreTest(std::make_unique<sunnyCove::SCCGameDelegate>()) {}

AppGameTest::AppGameTest(std::unique_ptr<sunnyCove::SCCGameDelegate> app) : GameCoreTest(std::move(app)) {}

AppGameTest::AppGameTest(host::FrameSize size) : GameCoreTest(std::make_unique<sunnyCove::SCCGameDelegate>(), size) {}

void AppGameTest::SetUp() {
    // `HostTest::EndTheRun` puts the plain utility's factory back, so each test installs the app's
    // again, before `Load` launches the game.
    sunnyCove::SunnyCoveUtils::Install();
    Load();
}

sunnyCove::SCCGameDelegate& AppGameTest::App() {
    return *tarnwick::TWGame::GetCustomeGameDelegate<sunnyCove::SCCGameDelegate>();
}

sunnyCove::SunnyUserData& AppGameTest::Record() { return *sunnyCove::SunnyUserData::GetInstance(); }

EngineDictionary* AppGameTest::Tree(const std::string& json) {
    EngineDictionary* parsed = tree::Dictionary(velisto::VLSJSONParser::ParseData(json));
    // The expectation does not stop the test: when the text gives no dictionary, the caller still
    // receives null.
    EXPECT_NE(parsed, nullptr) << json;
    return parsed;
}

void AppGameTest::SetSheet(const std::string& name, const std::string& rowsJson) {
    // The name "levels" with the rows "[]" becomes {"levels":[]}. Nothing is escaped, so the rows
    // must be complete JSON and the name free of quotes.
    whitelabel::GameData().ModifyGameDataWithEventData(Tree("{\"" + name + "\":" + rowsJson + "}"));
}

void AppGameTest::SetActiveMachine(const std::string& machineId) {
    whitelabel::GameDelegate().setActiveMachine(
        tarnwick::TWBasicVO::Build<tarnwick::TWMachineVO>(tree::MakeDictionary({{"machine_identifier", machineId}})));
}

void AppGameTest::Deliver(const std::string& notification, EngineObject* object) {
    velisto::Post(notification, object);
    Frames(1);
}

} // namespace test
