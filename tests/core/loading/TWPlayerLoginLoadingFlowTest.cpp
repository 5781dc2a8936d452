/*
 * Runs the game's loading against the test server and checks the order of its steps, its retries
 * and its reloads. Where a test changes the player or adds a fault, it does so before the launch,
 * since the loading asks for its data as it goes. Request counts tell whether a step ran twice,
 * the delegate's counters what the loading announced, and the current screen where it ended.
 */
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "engine/app/Renderer.h"
#include "engine/base/Clock.h"
#include "features/social/TWFacebookEvents.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/support/GameCoreTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace tarnwick;
using namespace velisto;

constexpr const char* kInitConfig = "Game.getInitConfig";

class LoadingTest : public test::GameCoreTest, public virtual CallbackTarget {
protected:
    // Call it before the launch. The joining date is set back from the server world's own clock,
    // and the fixed bonus status, with no time remaining, makes the daily bonus due.
    void JoinedSecondsAgo(int seconds) {
        Server().WithWorld([&](server::World& world) {
            server::PlayerRecord player(world, kPlayerKey);
            player.SetNumber("blobVersion", 10);
            player.SetNumber("joiningDate", world.Now() - seconds);
            player.Save();
        });
        Server().Answer("User.getDailyBonusStatusV2", R"({"data":{"remainingTime":0}})");
    }

    // The observer is set before the launch, so the announcement cannot be missed. The fetch fails
    // each time until the step gives up; then the faults are cleared, which leaves the loading
    // stopped but able to succeed once something restarts the step.
    void FailThePlayerFetchUntilItGivesUp() {
        Observe(TWSequenceController::kRetryCountExceeded, this,
                [this](EngineString* key) { announced = key->GetText(); });
        Server().AddFault(server::Fault::Fail, "User.getData", server::DevServer::kAlways);
        Launch();
        ASSERT_TRUE(RunUntil([&] { return !announced.empty(); }));
        Server().ClearFaults();
    }

    // The clock jumps between leaving and returning, so the whole jump counts as time away.
    void StayAway(int seconds) {
        engine::renderer::EnterBackground();
        engine::Clock::Advance(std::chrono::seconds(seconds));
        engine::renderer::EnterForeground();
        Frames(1);
    }

    /// Those of the timed events; the daily challenges come under the same method.
    int TimedEventFetches() {
        int count = 0;
        for (const auto& request : Server().GetRequests("TimeEventData.getEvents"))
            count += request.body.find("\"gamedata\"") != std::string::npos ? 1 : 0;
        return count;
    }

    // Key of the step that gave up; empty until then.
    std::string announced;
};

TEST_F(LoadingTest, AColdStartRunsEveryStepAndOpensTheLobbyOnce) {
    Launch();
    float progress = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The exchange stores the present progress and returns that of the last poll, so each poll
        // checks that the bar has not gone back.
        EXPECT_LE(std::exchange(progress, TWGame::GetGameLoader()->GetProgression()),
                  TWGame::GetGameLoader()->GetProgression());
        return Game().getGameLoadingCompleted();
    }));
    EXPECT_EQ(progress, 1);
    ASSERT_TRUE(RunUntilScreen("main_lobby"));

    for (const char* method :
         {kInitConfig, "GameData.getGameData", "machineConfig.getAllMachineConfig", "User.getDailyBonusStatusV2",
          "User.getHourlyBonusStatus", "TimeEventData.getSalesV1", "MarketingEvents.getAllEvents"}) {
        EXPECT_EQ(Server().CountRequests(method), 1) << method;
    }
    EXPECT_EQ(TimedEventFetches(), 1);
    EXPECT_EQ(Server().CountRequests("TimeEventData.getEvents"), 2) << "and the day's challenges";
    EXPECT_EQ(Server().CountRequests("/api/v2/getCustomAssets"), 2);
    EXPECT_EQ(Delegate().initialisations, 1);
    EXPECT_EQ(Delegate().CountEvents("INITIAL_LOBBY_LAUNCH"), 1);
    EXPECT_EQ(Delegate().CountEvents("TIMEEVENT_DATA_FETCH_COMPLETED"), 0);
    EXPECT_THAT(Server().GetTracked("errors"), testing::IsEmpty());
}

TEST_F(LoadingTest, ADueDailyBonusComesFirstForAPlayerOfTwoDays) {
    JoinedSecondsAgo(2 * 86400);
    Launch();
    ASSERT_TRUE(RunUntilScreen("DailyBonus"));
    EXPECT_EQ(Delegate().CountEvents("INITIAL_LOBBY_LAUNCH"), 0);
}

TEST_F(LoadingTest, OnTheFirstDayTheDailyBonusWaitsForTheWelcomeBonus) {
    // This is 400 seconds short of a day of 86,400, so the player is still in the first day and
    // the due bonus has to wait.
    JoinedSecondsAgo(86000);
    Launch();
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Delegate().welcomeBonusAwarded = true;
    Game().InitiateReLoading();
    EXPECT_TRUE(RunUntilScreen("DailyBonus"));
}

TEST_F(LoadingTest, TheIdlePollRestartsAStepThatGaveUp) {
    FailThePlayerFetchUntilItGivesUp();
    EXPECT_EQ(announced, "TWGameLoader::LoadingUserData");
    // Sixty frames restart nothing and bring no idle event. Its count is 1 once the loading is
    // done, which ties the restart to the idle poll.
    Frames(60);
    EXPECT_LT(TWGame::GetGameLoader()->GetProgression(), 1);
    EXPECT_EQ(Delegate().CountEvents("NOMORE_POPUP_TO_TRIGGER"), 0);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(Delegate().CountEvents("NOMORE_POPUP_TO_TRIGGER"), 1);
}

TEST_F(LoadingTest, TheNetworksReturnRestartsAStepThatGaveUp) {
    FailThePlayerFetchUntilItGivesUp();
    Post("TWNetworkEventsNetworkConnectionGain");
    ASSERT_TRUE(RunUntilLoaded());
    // No idle event came, so it was the network's news that restarted the step.
    EXPECT_EQ(Delegate().CountEvents("NOMORE_POPUP_TO_TRIGGER"), 0);
}

TEST_F(LoadingTest, AnHourInTheBackgroundReloadsWithANewRecord) {
    Launch();
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    const Weak<TWUserData> firstRecord = TWGame::GetUserData();
    // One second short of the hour leaves the game as it is; the 3,600 below reload it.
    StayAway(3599);
    EXPECT_TRUE(Game().getGameLoadingCompleted());

    StayAway(3600);
    EXPECT_FALSE(Game().getGameLoadingCompleted());
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    // Null shows that the old record was destroyed and not merely replaced.
    EXPECT_EQ(firstRecord.Get(), nullptr);
    EXPECT_EQ(Delegate().initialisations, 2);
    EXPECT_EQ(TWGame::GetUserDataManager()->GetUserIdWithPrefix(), kPlayerKey);
}

TEST_F(LoadingTest, AReloadInTheMiddleOfLoadingIgnoresTheRepliesOfTheFirstTry) {
    Server().AddFault(server::Fault::Hold, "TimeEventData.getSalesV1");
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Delegate().CountEvents("GAME DATA UPDATED") == 1; }));
    Game().ReloadGame();
    // Released after the reload, these replies belong to a loading that was given up. The single
    // initialisation at the end shows that they did not complete it.
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Delegate().initialisations, 1);
}

TEST_F(LoadingTest, AfterDeletingTheAccountTheSameProcessLoadsAgain) {
    Load();
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // written before the account is deleted.
    std::ofstream(Documents() / "private.txt") << "mine";
    std::ofstream(Documents().parent_path() / "neighbour.txt") << "not mine";
    Game().DeleteAccount();
    EXPECT_FALSE(std::filesystem::exists(Documents() / "private.txt"));
    EXPECT_TRUE(std::filesystem::exists(Documents().parent_path() / "neighbour.txt"));
    Reload();
    EXPECT_EQ(Server().CountRequests("GameData.getGameData"), 2);
}

TEST_F(LoadingTest, ConsentThatFailsToSaveIsAskedForAgain) {
    EditServerFile("initConfig", [](Json::Value& reply) { reply["isGDPR"] = true; });
    Launch();
    // The first round answers false, as 1 is not 2, and the popup must be made again; the second
    // answers true and the loading goes on. No player data may be asked for before that.
    for (const std::size_t asked : {1, 2}) {
        ASSERT_TRUE(RunUntil([&] { return Delegate().popupsMade.size() == asked; }));
        EXPECT_EQ(Server().CountRequests("User.getData"), 0);
        TWGame::GetGameLoader()->GDPRProcessCompleted(asked == 2);
    }
    EXPECT_TRUE(RunUntilLoaded());
}

TEST_F(LoadingTest, ASocialLoginLoadsAgainBehindTheLobbyOnceTheProfileArrives) {
    Launch();
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Java().Answer("IsLoggedIn", [](const host::Arguments&) { return true; });
    Java().Answer("GetUserID", [](const host::Arguments&) { return std::string("friend7"); });
    // Steps are announced by name, and others than the login's are passed over. A failed fetch of
    // the profile is posted before a good one, so the loading must still go on after the failure.
    Observe("TWGameEvents::TWLoadingCompletedProcess", this, [](EngineString* step) {
        if (step->GetText() != "DoFBLogin Success") return;
        Post(TWFacebookEvents::FBUserDataFetchFailedNotification());
        Post(TWFacebookEvents::FBUserDataRecievedNotification());
    });

    Game().InitiateLoading(true, true);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(TWGame::GetUserDataManager()->GetUserId(), "friend7");
    EXPECT_EQ(Delegate().CountEvents("FacebookLoginWithoutReloadSuccess"), 1);
    EXPECT_EQ(TimedEventFetches(), 2);
    EXPECT_EQ(Game().getCurrentScreen(), "main_lobby");
}

} // namespace
