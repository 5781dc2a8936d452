/*
 * Brings up a loaded game with the app's utility and a mock casino, then gives tests short ways to
 * swap game data, pick the active machine and send notifications.
 */
#include "tests/support/UtilityTest.h"

#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/catalogue/TWMachineVO.h"

using namespace whitelabel;

namespace test {

void UtilityTest::SetUp() {
    sunnyCove::SunnyCoveUtils::Install();
    Load();
    Game().LoadScreen("main_lobby", false);
    Frames(2);

    // The lambdas look the record up at each call, so coins or a level that a test changes later
    // show through the mock.
    ON_CALL(casino, GetPrimaryCurrency).WillByDefault([] { return Record().coins; });
    ON_CALL(casino, GetCurrentLevel).WillByDefault([] { return Record().level; });
    ON_CALL(casino, AddPrimaryCurrency).WillByDefault([](std::int64_t coins) { Record().AddCoins(coins); });
    Casino().SetCasinoInterface(&casino);
    Utility();
}

EngineDictionary* UtilityTest::Tree(const std::string& json) {
    EngineDictionary* parsed = tree::Dictionary(velisto::VLSJSONParser::ParseData(json));
    // Text that yields no dictionary fails the test, but null is still returned: gtest's fatal
    // ASSERT can't be used in a function with a result.
    EXPECT_NE(parsed, nullptr) << json;
    return parsed;
}

void UtilityTest::SetSheet(const std::string& name, const std::string& rowsJson) {
    // "levels" with the rows [{"xp":5}] becomes {"levels":[{"xp":5}]}; the name goes in unescaped.
    GameData().ModifyGameDataWithEventData(Tree("{\"" + name + "\":" + rowsJson + "}"));
}

void UtilityTest::SetActiveMachine(const std::string& machineId) {
    GameDelegate().setActiveMachine(
        tarnwick::TWBasicVO::Build<tarnwick::TWMachineVO>(tree::MakeDictionary({{"machine_identifier", machineId}})));
}

void UtilityTest::Deliver(const std::string& notification, EngineObject* object) {
    velisto::Post(notification, object);
    Frames(1);
}

} // namespace test
