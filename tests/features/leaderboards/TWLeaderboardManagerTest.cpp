/*
 * Checks how the weekly standing is posted, refreshed, suspended and paid out, by playing wins and
 * clock changes against the development server and counting its requests. A win goes through
 * SetUserLeaderboard, which may post it, drop it or hold it for a new standing; the tests then
 * read the post bodies and the local record. Week-end tests move the clock past the end and follow
 * the reward from the status request to the claimed coins. Answers arrive over frames, so requests
 * are waited for before anything is compared.
 */
#include "features/leaderboards/TWLeaderboardManager.h"

#include "engine/base/Clock.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "server/DevServer.h"
#include "server/World.h"
#include "tests/support/AppGameTest.h"

#include <gmock/gmock.h>

using namespace tarnwick;

namespace {

constexpr char kPost[] = "Leaderboard.setLeaderBoard";
constexpr char kStanding[] = "Leaderboard.getUserLeaderBoard";
constexpr char kRewardStatus[] = "Leaderboard.getLeaderBoardRewardStatus";

/// The app, loaded as a new player whose standing has been read.
class LeaderboardTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        ASSERT_TRUE(RunUntil([&] { return Board().getLeaderboardEndTime() > 0; }));
    }

    static TWLeaderboardManager& Board() { return *TWGame::GetLeaderboardManager(); }

    int Posts() { return Server().CountRequests(kPost); }

    /// Posts a win and waits for the server's answer, if it is sent.
    void Win(std::int64_t coins) {
        const int before = Posts();
        Board().SetUserLeaderboard(coins);
        Frames(2);
        if (Posts() > before) WaitForReplies();
    }

    // The extra frames let the app act on the answers after the server has let them go.
    void WaitForReplies() {
        ASSERT_TRUE(RunUntil([&] { return !Server().IsHoldingReplies(); }));
        Frames(3);
    }

    /// The posts' JSON texts, oldest first.
    std::vector<std::string> PostTexts() {
        std::vector<std::string> posts;
        for (const server::Request& request : Server().GetRequests(kPost)) {
            const Ref<EngineObject> envelope = velisto::VLSJSONParser::ParseData(request.body);
            const std::string signedPost = tree::Text(tree::At(tree::Array(envelope, "params"), 0));
            // The first parameter is the JSON text with a bar and more text behind it; the JSON is
            // the part before the first bar. Without a bar, find gives npos and the whole text is
            // kept.
            posts.push_back(signedPost.substr(0, signedPost.find('|')));
        }
        return posts;
    }

    /// The coins of the posted wins, oldest first.
    std::vector<std::int64_t> PostedWins() {
        std::vector<std::int64_t> wins;
        for (const std::string& text : PostTexts())
            wins.push_back(tree::Int64(velisto::VLSJSONParser::ParseData(text), "coins"));
        return wins;
    }

    /// Moves the player's and the server's clocks to a second after the week's end.
    void EndTheWeek() {
        // One second is added because the cast drops the clock's fraction; without it the clock
        // could stop exactly on the end.
        const std::int64_t left = Board().getLeaderboardEndTime() - static_cast<std::int64_t>(engine::Clock::Seconds());
        engine::Clock::Advance(std::chrono::seconds(left + 1));
    }
};

TEST_F(LeaderboardTest, OnlyAWinAboveTheStandingIsPostedAndARankUpIsAnnounced) {
    Win(5000);
    Win(5000);
    Win(4000);
    Win(5001);
    // The second 5000 equals the standing and 4000 is below it, so neither is sent; 5001 beats it
    // by one coin.
    EXPECT_THAT(PostedWins(), testing::ElementsAre(5000, 5001));
    EXPECT_EQ(Board().GetUserLeaderboardRecord(0).coins, 5001);
    // The standing read at the start had no rank, so any rank is a climb.
    EXPECT_TRUE(Board().getShowRankUpAnimation());
}

TEST_F(LeaderboardTest, TheWinIsPostedAsANumberAndAWinBeyondThirtyTwoBitsKeepsEveryDigit) {
    Win(7500);
    Win(5'000'000'000);
    ASSERT_EQ(PostTexts().size(), 2U);
    // The comma right behind the digits rules out quotes and a decimal part. Five billion is above
    // 4,294,967,295, the largest unsigned value of thirty-two bits.
    EXPECT_THAT(PostTexts()[0], testing::HasSubstr(R"("coins":7500,)"));
    EXPECT_THAT(PostTexts()[1], testing::HasSubstr(R"("coins":5000000000,)"));
    EXPECT_EQ(Board().GetUserLeaderboardRecord(0).coins, 5'000'000'000);
}

TEST_F(LeaderboardTest, AFailedPostGivesTheStandingBackSoASmallerWinStillCounts) {
    Win(3000);
    Server().AddFault(server::Fault::Fail, kPost);
    Win(9000);
    // The record takes 9000 back once the post fails. Had it stayed, the 6000 below would have
    // counted as too small and never been sent.
    EXPECT_EQ(Board().GetUserLeaderboardRecord(0).coins, 3000);
    Win(6000);
    EXPECT_THAT(PostedWins(), testing::ElementsAre(3000, 9000, 6000));
}

TEST_F(LeaderboardTest, TournamentRoundsDoNotCount) {
    TWGame::GetTournamentManager()->setIsTournamentActiveForMachineName(true);
    Win(5000);
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(Board().GetUserLeaderboardRecord(0).coins, 0);
}

TEST_F(LeaderboardTest, AWinAfterTheWeekWaitsForTheNewStandingAndTheLargerHeldWinStays) {
    EndTheWeek();
    // The standing comes late, so that both wins are held before it arrives.
    Server().AddFault(server::Fault::Delay, kStanding);
    Board().SetUserLeaderboard(8000);
    Board().SetUserLeaderboard(2000);
    // Both wins are held while the standing is on its way. When it comes, one post goes out with
    // 8000, as the later 2000 does not displace the larger win.
    EXPECT_EQ(Posts(), 0);
    ASSERT_TRUE(RunUntil([&] { return Posts() == 1; }));
    WaitForReplies();
    EXPECT_THAT(PostedWins(), testing::ElementsAre(8000));
}

TEST_F(LeaderboardTest, FourFailedStandingsSuspendTheRequestsForTenMinutesOfFrames) {
    Server().AddFault(server::Fault::Fail, kStanding, 4);
    const int before = Server().CountRequests(kStanding);
    // Four of the five attempts reach the server and fail. The fifth comes during the suspension
    // and sends nothing, which is why the count rises by four.
    for (int attempt = 0; attempt < 5; ++attempt) {
        Board().GetUserLeaderboardData();
        ASSERT_TRUE(RunUntil([&] { return !Server().IsHoldingReplies(); }));
        Frames(3);
    }
    EXPECT_EQ(Server().CountRequests(kStanding), before + 4);
    // Cuts the suspension down to ten frames, so that twelve frames end it and the next call is
    // sent again.
    Board().setUpdateCounterForApiCall(10);
    Frames(12);
    Board().GetUserLeaderboardData();
    Frames(3);
    EXPECT_EQ(Server().CountRequests(kStanding), before + 5);
}

TEST_F(LeaderboardTest, TheWeekEndPaysAPodiumPlaceOnceThroughTheWaitingReward) {
    // The new player's win is high enough for first place, which the amount paid below depends on.
    Win(50'000'000);
    const std::int64_t before = Server().GetCoins(kPlayerKey);
    EndTheWeek();
    ASSERT_TRUE(RunUntil([&] { return Board().getShowWeeklyWinner(); }));
    EXPECT_EQ(Server().CountRequests(kRewardStatus), 1);
    // The prize waits in the reward list; the coins do not move until it is claimed.
    ASSERT_EQ(TWGame::GetRewardingSystem()->GetRewadsListingCount("PendingReward"), 1);

    // Asked again, the server holds the same prize, unpaid until it is claimed.
    Board().OnLeaderBoardTimeOut();
    WaitForReplies();
    EXPECT_EQ(Server().GetCoins(kPlayerKey), before);

    TWRewardingSystem& rewards = *TWGame::GetRewardingSystem();
    ASSERT_TRUE(rewards.ClaimReward(rewards.GetRewads("PendingReward").front(), nullptr));
    WaitForReplies();
    // Level bucket 1 pays 50,000 for the first place.
    EXPECT_EQ(Server().GetCoins(kPlayerKey), before + 50000);

    // After the claim the server has nothing more to pay for that week, so asking a third time
    // leaves the coins as they are.
    Board().OnLeaderBoardTimeOut();
    WaitForReplies();
    EXPECT_EQ(Server().GetCoins(kPlayerKey), before + 50000);
}

TEST_F(LeaderboardTest, ThreeFailedRewardStatusesInARowGiveUpUntilTheNextWeek) {
    // Ten failures are more than the three requests expected, so the stop comes from the manager's
    // own limit and not from a request that succeeds.
    Server().AddFault(server::Fault::Fail, kRewardStatus, 10);
    EndTheWeek();
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kRewardStatus) >= 3; }));
    Frames(240);
    EXPECT_EQ(Server().CountRequests(kRewardStatus), 3);
}

} // namespace
