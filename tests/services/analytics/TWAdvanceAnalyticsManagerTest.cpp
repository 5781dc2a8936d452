/*
 * Runs the analytics manager through an offline session and a restart, then compares the whole
 * text that it posts. Events tracked offline are stored, picked up by the next manager and sent
 * with times corrected to the server's clock.
 */
#include "services/analytics/TWAdvanceAnalyticsManager.h"

#include "engine/base/Clock.h"
#include "foundation/Thread.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "tests/support/HostTest.h"

namespace tarnwick {
namespace {

constexpr const char* kEventsPath = "/eventtracker.php";

class AdvancedAnalytics : public test::HostTest {
protected:
    // Purging the defaults and building a new manager imitates a restart of the app: only what was
    // stored carries over.
    void Restart() {
        velisto::VLSUserDefaults::Purge();
        manager = MakeRef<TWAdvanceAnalyticsManager>();
        manager->Initialize("app", TWAppPlatform::PLATFORM_ANDROID, "u", "1.0", 5);
    }

    std::string BodyOfPost(int number) {
        // Posts are numbered from 1, hence the step back by one for the index.
        EXPECT_TRUE(RunUntil([&] { return Server().CountRequests(kEventsPath) >= number; }));
        return Server().GetRequests(kEventsPath).at(number - 1).body;
    }

    Ref<TWAdvanceAnalyticsManager> manager;
};

TEST_F(AdvancedAnalytics, PostsStoredEventsAndSummariesOnTheServersClock) {
    StartMainLoop();
    engine::Clock::SetSeconds(1000);
    Server().SetOnline(false);
    Restart();
    manager->TrackLevelUp(9, 9, 9);
    manager->StartSession();
    manager->TrackPurchase("second", "first");
    manager->TrackStandardEvent(TWAnalyticsEvent::LEVEL_UP);
    for (const int amount : {10, 20}) manager->TrackCoinSource(amount);
    system_util::WaitForWorkers(std::chrono::seconds(30));
    Frames(1);

    Server().SetOnline(true);
    Server().AnswerRaw("/time.php", {"1100"});
    Server().AnswerRaw(kEventsPath, {"ok"});
    Restart();
    manager->TrackCoinSource(30);
    manager->StartSession();
    system_util::WaitForWorkers(std::chrono::seconds(30));
    // The clock stands at 1000 and the server says 1100, so the offset of 100 turns each event
    // time into 1100, while the session ID keeps the local 1000. The coin amounts 10, 20 and 30
    // merge into one summary of 60 with a count of 3, across the restart. Neither level-up call
    // appears in the post.
    EXPECT_EQ(BodyOfPost(1), "sessionID=u_1000&recordCount=4&appID=app&userID=u&appPlatform=P_ANDROID&appVersion=1.0"
                             "&sessionDuration=0&events=1100|APPSTARTUP||||1\n1100|PURCHASE|first|second||1\n"
                             "1100|APPSTARTUP||||1\n1100|CURRENCYSOURCE|60|||3");

    manager->TrackActivityEnd("spin", 8, "x");
    EXPECT_THAT(BodyOfPost(2),
                testing::AllOf(testing::HasSubstr("recordCount=1&"), testing::EndsWith("|ACTIVITYEND|spin|8|x|1")));
}

TEST(AnalyticsEventLine, NeedsExactlySixFields) {
    // The offset of 1 moves the time from 5 to 6. The empty fourth field still counts as a field,
    // whereas five or seven fields give null.
    EXPECT_EQ(TWAnalyticsEvent::ParseFromString("5|N|a||c|2")->ToStringWithTimeOffset(1), "6|N|a||c|2");
    EXPECT_FALSE(TWAnalyticsEvent::ParseFromString("5|N|a|b|2"));
    EXPECT_FALSE(TWAnalyticsEvent::ParseFromString("5|N|a|b|c|d|2"));
}

} // namespace
} // namespace tarnwick
