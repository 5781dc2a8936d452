/*
 * Drives the client's loading against the development server and checks the game data,
 * configuration and consent state it ends with. A test first shapes the server's replies with
 * sheets, edited files, canned answers or faults, then runs Load, Reload or Launch, and finally
 * reads the client's singletons, the server's request counts and the recorded Java calls. A reply
 * has to be changed before the launch that should see it. Cached files survive from a Load to the
 * following Reload, which the cache tests rely on.
 */
#include "data/config/TWGameDataManager.h"

#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/MEConfigManager.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWDelegateManager.h"
#include "data/config/TWFeatureConfigManager.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Clock.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/World.h"
#include "tests/support/GameCoreTest.h"

#include <gmock/gmock.h>

namespace {

using namespace tarnwick;
using namespace velisto;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* kGameData = "GameData.getGameData";
constexpr const char* kMachines = "machineConfig.getAllMachineConfig";
constexpr const char* kGameDataFile = "game_data_json_file.json";

class GameDataTest : public test::GameCoreTest {
protected:
    static TWGameDataManager& Data() { return *TWGameDataManager::GetInstance(); }
    // Reduces a sheet to one number, so a check can tell which source of the sheet is in force:
    // rows of [{"value":2}] give 2.
    static int FirstValue(const char* sheet) { return tree::Int(tree::At(Data().getSheetData(sheet), 0), "value"); }
    // A step that the controller still holds is one that loading has not got past.
    static bool IsWaitingFor(const char* step) { return TWSequenceController::GetInstance()->HaveSequence(step); }

    // Sets one key inside the inner "config" dictionary of the reply's gameConfig, so several
    // calls add up to one configuration.
    void ConfigureGame(const char* key, const Json::Value& value) {
        EditServerFile("initConfig", [&](Json::Value& reply) { reply["gameConfig"]["config"][key] = value; });
    }
    // For tests in which loading is held and would never finish. The five extra frames let the
    // client act on the configuration before the checks look.
    void LaunchUntilInitConfig() {
        Launch();
        ASSERT_TRUE(RunUntil([] { return Data().GetConfig().received; }));
        Frames(5);
    }
    // Writes the edited text back under the same name, so the next load finds it where it looks
    // for its cache.
    static void EditFile(const char* name, const std::function<void(std::string&)>& edit) {
        std::string text = VLSFileSaverAdapter::GetFileFileContent(VLSFileSaverAdapter::GetFilePathInDocuments(name));
        edit(text);
        VLSFileSaverAdapter::SaveFileContentToDocuments(name, text);
    }
};

TEST_F(GameDataTest, ServerSheetsReplaceShippedOnesAndAreCachedUntilTheStampChanges) {
    // With the sheet gone from the server, the rows found below can come only from the shipped
    // data.
    Server().WithWorld([](server::World& world) { world.data.Sheets().removeMember("vipData"); });
    SetServerSheet("platformConfig", R"([{"value":1}])");
    Load();
    EXPECT_EQ(tree::Count(Data().getSheetData("platformConfig")), 1);
    EXPECT_GT(tree::Count(Data().getSheetData("vipData")), 0);

    // Nothing changed on the server, so the value comes from the cache and both request counts
    // stay at one.
    Reload();
    EXPECT_EQ(FirstValue("platformConfig"), 1);
    EXPECT_EQ(Server().CountRequests(kGameData), 1);
    EXPECT_EQ(Server().CountRequests(kMachines), 1);

    // Changing a sheet makes the game data stale but not the machine configuration, so the counts
    // move to 2 and 1.
    SetServerSheet("platformConfig", R"([{"value":2}])");
    Reload();
    EXPECT_EQ(FirstValue("platformConfig"), 2);
    EXPECT_EQ(Server().CountRequests(kGameData), 2);
    EXPECT_EQ(Server().CountRequests(kMachines), 1);
}

TEST_F(GameDataTest, ADamagedCacheIsFetchedAgain) {
    // The first damage changes one letter and leaves both the length and the JSON syntax intact,
    // the second cuts the text in half, and the third is well-formed JSON of the wrong type.
    // Parsing alone would therefore not reveal them all.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& text) { text[text.find("questEnabled")] = 'Q'; },
        [](std::string& text) { text.resize(text.size() / 2); },
        [](std::string& text) { text = "[]"; },
    };
    Load();
    // Starts at one for the fetch that Load itself made.
    int fetches = 1;
    for (const auto& damage : damages) {
        EditFile(kGameDataFile, damage);
        // Finding the key again in the second and third round depends on the preceding reload
        // having written a good copy.
        EditFile("machine_json_file.json", [](std::string& text) { text[text.find("casinoAssets")] = 'C'; });
        Reload();
        // The increment happens here, so the machine count on the next line is compared with the
        // new number and this check has to stay first.
        EXPECT_EQ(Server().CountRequests(kGameData), ++fetches);
        EXPECT_EQ(Server().CountRequests(kMachines), fetches);
    }
}

TEST_F(GameDataTest, EmptyGameDataIsReportedRetriedAndNeverCached) {
    Server().Answer(kGameData, R"({"content":{}})");
    Launch();
    // Three requests are the first one and two retries. The error report is a request of its own
    // and may arrive later, so the wait covers both.
    ASSERT_TRUE(
        RunUntil([&] { return Server().CountRequests(kGameData) == 3 && !Server().GetTracked("errors").empty(); }));
    EXPECT_THAT(Server().GetTracked("errors"), Contains(HasSubstr("EmptyGameDataReceived")));
    EXPECT_FALSE(std::filesystem::exists(Documents() / kGameDataFile));
}

TEST_F(GameDataTest, RepliesOfTheWrongShapeAreRetried) {
    // Two faults per method mean that loading has to get past a reply of the wrong shape and a
    // corrupt one, for all four requests, before it can finish.
    for (const char* method : {"Game.getInitConfig", kGameData, kMachines, "TimeEventData.getEvents"}) {
        Server().AddFault(server::Fault::WrongShape, method);
        Server().AddFault(server::Fault::Corrupt, method);
    }
    Load();
    EXPECT_TRUE(tree::Has(Data().getMachineData(), "casinoAssets"));
}

TEST_F(GameDataTest, TimedEventsOverrideSheetsInOrderOnlyWithATrueStatus) {
    // The text lacks its opening brace, which the status prefix supplies, so both answers share
    // the same events. The entry without data has to be skipped, and the last value for "x" wins:
    // 1, then 2.
    const std::string events = R"("events":[{"data":{"x":[{"value":1}]}},{},{"data":{"x":[{"value":2}]}}]})";
    Server().Answer("TimeEventData.getEvents", R"({"status":true,)" + events);
    Load();
    EXPECT_EQ(FirstValue("x"), 2);

    // The status is a non-empty string here but still counts as false. No sheet "x" exists apart
    // from the events, so null also shows that the earlier override was not kept across the
    // reload.
    Server().Answer("TimeEventData.getEvents", R"({"status":"0",)" + events);
    Reload();
    EXPECT_EQ(Data().getSheetData("x"), nullptr);
}

TEST_F(GameDataTest, MaintenanceShowsItsAlertAndHoldsTheLoadingUntilTheAppReturns) {
    ConfigureGame("isMaintenance", true);
    ConfigureGame("maintenaceMessage", "Back at noon");
    ConfigureGame("maintenanceImage", "https://cdn.sunnycove.test/closed.png");
    LaunchUntilInitConfig();
    ASSERT_EQ(Java().CallsTo("ShowMaintenanceModeAlert").size(), 1u);
    EXPECT_EQ(Java().CallsTo("ShowMaintenanceModeAlert")[0].Text(1), "Back at noon");
    EXPECT_EQ(TWUserDataManager::GetInstance()->getOnboardedUserStatus(), 5);
    // Maintenance holds the configuration step alone, whereas a pending onboarding, tested further
    // down, leaves both steps open.
    EXPECT_TRUE(IsWaitingFor(TWGameLoader::LoadingInitConfig));
    EXPECT_FALSE(IsWaitingFor(TWGameLoader::TWIDInitCompleted));

    // The server has to be changed before the app comes back, because the return is what lets
    // loading go on.
    ConfigureGame("isMaintenance", false);
    Play("background 5");
    EXPECT_TRUE(RunUntilLoaded());
}

TEST_F(GameDataTest, OnlyTheOuterFlagForcesAnUpdate) {
    // This lands in the inner dictionary, next to ordinary settings, where it must neither stop
    // loading nor grant the reward. The check below has to precede the outer flag, which sets the
    // reward.
    ConfigureGame("forceUpdate", true);
    Load();
    EXPECT_FALSE(UserDefaults().getBool("FORCE_UPDATE_REWARD_AVAILABLE"));

    // Inverts the result, so true means that loading may not go on.
    const auto stops = [](const char* json) {
        return !Data().CanLoadAfterSettingConfig(tree::Dictionary(VLSJSONParser::ParseData(json)));
    };
    EXPECT_TRUE(stops(R"({"forceUpdate":true,"config":{"a":1}})"));
    EXPECT_TRUE(UserDefaults().getBool("FORCE_UPDATE_REWARD_AVAILABLE"));
    // Without the outer flag, a banned user or an empty configuration still stops loading, while a
    // configuration with any ordinary key lets it pass.
    EXPECT_TRUE(stops(R"({"config":{"userBanned":true}})"));
    EXPECT_TRUE(stops(R"({"config":{}})"));
    EXPECT_FALSE(stops(R"({"config":{"a":1}})"));
}

TEST_F(GameDataTest, PendingOnboardingDefersBothInitStepsAndLoginsAreRead) {
    // The value comes first and the key second, here and in the other setters of the user
    // defaults.
    UserDefaults().setString("google", "INCOMPLETE_SWITCHACCOUNT");
    EditServerFile("initConfig", [](Json::Value& reply) {
        reply["isCCPA"] = true;
        // An empty string must not be read as false: purchases stay enabled.
        reply["isPurchaseEnabled"] = "";
        reply["blobIdData"] = *server::ParseJson(R"({"isOnBoardingUser":0,"email":true,"emailVerificationDetails":
            {"emailId":"a@b.c","verified":0,"immediateVerificationRequired":1}})");
    });
    LaunchUntilInitConfig();
    EXPECT_TRUE(IsWaitingFor(TWGameLoader::LoadingInitConfig));
    EXPECT_TRUE(IsWaitingFor(TWGameLoader::TWIDInitCompleted));
    // The reply said true, but the flag is still unset while onboarding is pending.
    EXPECT_FALSE(Data().getIsCCPA());
    EXPECT_TRUE(Data().isPurchaseEnabled());
    EXPECT_EQ(TWUserDataManager::GetInstance()->getIsAnyLoginExist(), 1);
    EXPECT_TRUE(TWUserDataManager::GetInstance()->getIsImmediateVerification());
    EXPECT_EQ(UserDefaults().getString("EMAIL_LOGGED_IN"), "a@b.c");
    EXPECT_EQ(UserDefaults().getString("INCOMPLETE_SWITCHACCOUNT"), "");
}

TEST_F(GameDataTest, TheRestTokenIsFetchedButNeverLogged) {
    Load();
    // The token arrives apart from the loading, so it is awaited first; counting log lines for an
    // empty token would prove nothing.
    ASSERT_TRUE(RunUntil([] { return !Data().getPlatformAPIToken().empty(); }));
    EXPECT_EQ(CountLogLines(Data().getPlatformAPIToken()), 0);
    const server::Request request = Server().GetRequests("/token").at(0);
    EXPECT_EQ(request.Header("oresolution"), R"({"w":1136,"h":640})");
    EXPECT_EQ(request.Header("sversion"), "1");
}

TEST_F(GameDataTest, TheConsentStepAsksAgainUntilTheChoiceIsStored) {
    EditServerFile("initConfig", [](Json::Value& reply) { reply["isCCPA"] = true; });
    std::string outcomes;
    TWGame::GetDelegateManager()->AddDelegate("CCPAStatus", ForTheTest([&] { outcomes += "ok "; }),
                                              ForTheTest([&] { outcomes += "failed "; }));
    // A single fault makes the first attempt to store the choice fail and the second succeed,
    // which gives "failed ok ".
    Server().AddFault(server::Fault::Fail, "Privacy.setCCPA");
    Launch();
    // A second popup may appear only after the failed attempt, so the popup count equals the
    // round, and loading must stay incomplete in both rounds.
    for (const std::size_t asked : {1, 2}) {
        ASSERT_TRUE(RunUntil([&] { return Delegate().popupsMade.size() == asked; }));
        EXPECT_FALSE(Game().getGameLoadingCompleted());
        Data().UpdateCCPAStatus("1");
    }
    EXPECT_TRUE(RunUntilLoaded());
    EXPECT_EQ(outcomes, "failed ok ");
    // Zero means that the spinner was also taken down after the failure.
    EXPECT_EQ(Delegate().spinners, 0);
}

TEST_F(GameDataTest, MarketingEventsCountDownOnTheServerClock) {
    // "odd" is a number where a dictionary belongs, and must be left out without harming "sale".
    Server().Answer("MarketingEvents.getAllEvents",
                    R"({"data":{"eventList":{"sale":{"remainingTime":3600},"odd":5}}})");
    Load();
    const MEConfigManager& events = *MEConfigManager::GetInstance();
    const std::int64_t atStart = events.GetRemainingTimeForEvent("sale");
    // Allows for the few seconds that may pass on the clock between the reply and this reading.
    EXPECT_NEAR(atStart, 3600, 5);
    // Goes past the end on purpose: with 3600 at the start the result is -40, so expired events
    // turn negative, while 0 is the answer for an unknown one.
    engine::Clock::Advance(std::chrono::seconds(3640));
    EXPECT_EQ(events.GetRemainingTimeForEvent("sale"), atStart - 3640);
    EXPECT_EQ(events.GetRemainingTimeForEvent("other"), 0);
    EXPECT_EQ(events.GetEventData("odd"), nullptr);
}

TEST_F(GameDataTest, AFeatureWithADisabledRowCountsAsConfiguredButIsNotListed) {
    SetServerSheet("platformConfig",
                   R"([{"configFlag":"Gifting","isEnabled":false},{"configFlag":"SlotPreview","isEnabled":true}])");
    Load();
    const TWFeatureConfigManager& features = *TWFeatureConfigManager::GetInstance();
    // Features 4 and 5 are the two rows of the sheet. A row is enough to count, whatever its
    // isEnabled says, and the number below zero must simply give false.
    for (int feature = -1; feature <= 6; ++feature) {
        EXPECT_EQ(features.IsFeatureEnabled(static_cast<TWPlatformFeatures>(feature)), feature == 4 || feature == 5);
    }
    EXPECT_THAT(tree::Texts(features.GetEnabledFeatureList()), testing::ElementsAre("SlotPreview"));

    const PlatformDataVO* shared = Data().SetDataVO<PlatformDataVO>("platformDataConfig");
    ASSERT_NE(shared, nullptr);
    // A missing sheet gives null and must leave the object set before it in place, as the next
    // line checks.
    EXPECT_EQ(Data().SetDataVO<PlatformDataVO>("missing"), nullptr);
    EXPECT_EQ(Data().GetDataVO<PlatformDataVO>(), shared);
}

} // namespace
