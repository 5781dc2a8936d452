/*
 * Steps the clock through the hourly tournaments and checks the status, the schedule fetches, the
 * prizes and the popups that follow from it. The fixture places the app shortly before a start,
 * and WalkTo then moves time second by second, as a jump would skip the short windows between.
 * Whether the player is in the tournament's machine is a flag on the manager, and it decides which
 * running status shows and how the end is rewarded. Scores are written straight into the server's
 * store, so that a test can choose the place the player wins.
 */
#include "features/leaderboards/TournamentManager.h"

#include "data/player/WLUserData.h"
#include "engine/base/Clock.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/Registry.h"
#include "server/Store.h"
#include "server/World.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/QueuedEvents.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace tarnwick;

namespace {

constexpr char kSchedule[] = "Duelora.getTournamentdata";
constexpr std::int64_t kTournamentHour = 3600;

/// The app, loaded as a new player 905 seconds before a tournament, as the server schedules one every hour.
class TournamentTest : public test::AppGameTest {
protected:
    void SetUp() override {
        const std::int64_t now = static_cast<std::int64_t>(engine::Clock::Seconds());
        // Adding 2 leaves at least an hour before the start, so the clock moves forward even when
        // an hour is nearly over. At 10,000 the division gives 2, the start is 4 * 3600 = 14,400
        // and the clock goes to 13,495. With 1 added, a time of 10,799 would be moved back to
        // 9,895.
        start = (now / kTournamentHour + 2) * kTournamentHour;
        // The clock and the server's file are set before the base class loads the app, since
        // loading reads the schedule.
        engine::Clock::SetSeconds(start - 905);
        EditServerFile("tournaments", [](Json::Value& file) { file["surfacingPopupFlag"] = true; });
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        ASSERT_TRUE(RunUntil([&] { return Tournaments().getCurrentTournamentStatus() != DUELORA_STATUS_NONE; }));
    }

    static TournamentManager& Tournaments() { return *TWGame::GetTournamentManager(); }

    /// Moves both clocks a second at a time and evaluates after each, as the status tick does once a second, until
    /// the seconds to the start (or, with `toEnd`, to the end) are `target`. Gives the statuses passed.
    std::vector<int> WalkTo(std::int64_t target, bool toEnd = false) {
        std::vector<int> statuses;
        const auto left = [&] {
            return toEnd ? Tournaments().getDueloraEndTime() : Tournaments().getDueloraStartTime();
        };
        // At least one second passes even when the target is already met, because the list is
        // empty at first. The limit of 2000 steps ends the walk if the target is never reached.
        for (int second = 0; second < 2000 && (statuses.empty() || left() != target); ++second) {
            engine::Clock::Advance(std::chrono::seconds(1));
            Tournaments().CheckAndSetDueloraStatus();
            // A status is noted when it differs from the last one noted, so a window of many
            // seconds gives one entry. The status after the first step is always noted, changed or
            // not.
            if (statuses.empty() || statuses.back() != Tournaments().getCurrentTournamentStatus()) {
                statuses.push_back(Tournaments().getCurrentTournamentStatus());
            }
        }
        return statuses;
    }

    std::int64_t start = 0;
};

TEST_F(TournamentTest, TheStatusWalksTheWindowsToTheStartAndThroughTheRun) {
    EXPECT_EQ(Tournaments().getDueloraStartTimeInEpoch(), start);
    EXPECT_EQ(Tournaments().getCurrentActiveTournamentMachine(), "S_CoralQueen");
    EXPECT_THAT(Tournaments().GetAlertText(), testing::HasSubstr("EVERY HOUR"));
    // T 600, A 300, S 300, Te 120, Tt 10.
    EXPECT_THAT(WalkTo(0), testing::ElementsAre(9, 1, 2, 3, 4, 5, 6));
    // Set after the start has been reached, so that the next step, one second into the run, shows
    // the status for a player in the machine.
    Tournaments().setIsTournamentActiveForMachineName(true);
    EXPECT_THAT(WalkTo(-1), testing::ElementsAre(7));
}

TEST_F(TournamentTest, OutsideTheMachineTheRunIsPlainRunningAndTheEndWaitsForTheNext) {
    WalkTo(0);
    // A single entry for the whole run: the status after the start stays the same until the end
    // when the player is elsewhere.
    EXPECT_THAT(WalkTo(0, true), testing::ElementsAre(8));
    EXPECT_THAT(WalkTo(-1, true), testing::ElementsAre(9));
    EXPECT_EQ(Tournaments().getCurrentDueloraRewardingStatus(), DUELORA_REWARD_ENDED_ELSEWHERE);
    // The next hour's schedule, fetched at the end, tells the time to its start as it comes, before any evaluation.
    ASSERT_TRUE(RunUntil([&] { return Tournaments().getDueloraStartTimeInEpoch() == start + kTournamentHour; }));
    const std::int64_t now = TWGame::GetUserDataManager()->GetCurrentServerTime();
    // Both differences are taken from the server's time, the same clock that the epoch values are
    // counted in.
    EXPECT_EQ(Tournaments().getDueloraStartTime(), start + kTournamentHour - now);
    EXPECT_EQ(Tournaments().getDueloraEndTime(), Tournaments().getDueloraEndTimeInEpoch() - now);
}

TEST_F(TournamentTest, AFailedFetchStopsTheStatusUntilTheRetryBringsTheSameSchedule) {
    const int before = Server().CountRequests(kSchedule);
    Server().AddFault(server::Fault::Fail, kSchedule);
    Tournaments().CheckForActiveTournament();
    // Two more requests are the failed one and its retry, which the manager sends without being
    // asked again.
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kSchedule) == before + 2; }));
    // The retry's schedule has been read.
    EXPECT_TRUE(RunUntil([] { return Tournaments().getCurrentTournamentStatus() == DUELORA_STATUS_WAITING; }));
    // Keeps evaluating down to 899 seconds before the start and finds no lapse back to no status
    // once the retry has been read.
    EXPECT_THAT(WalkTo(899), testing::Not(testing::Contains(DUELORA_STATUS_NONE)));
}

TEST_F(TournamentTest, TheEndInTheMachineClaimsTheSecondPlaceAndReportsItsCoins) {
    // Scores are kept under the tournament's id, which ends in its start time, then a bar and the
    // player's key. With a start of 14,400 the rival's key is duelora_14400|rival.
    const std::string tournament = "duelora_" + std::to_string(start);
    Server().WithWorld([&](server::World& world) {
        world.store.Put("tournamentScores", tournament + "|rival",
                        server::MakeObject({{"name", "Rival"}, {"win", 2'000'000'000}}));
        // One coin less than the rival makes this second place by the narrowest margin.
        world.store.Put("tournamentScores", tournament + "|" + kPlayerKey,
                        server::MakeObject({{"name", "Ada"}, {"win", 1'999'999'999}}));
    });
    test::QueueAnalyticsEvents();
    const std::int64_t coins = Server().GetCoins(kPlayerKey);
    WalkTo(0);
    // The flag has to be up before the end is evaluated, as it makes the difference between an end
    // in the machine and one elsewhere.
    Tournaments().setIsTournamentActiveForMachineName(true);
    WalkTo(-1, true);
    EXPECT_EQ(Tournaments().getCurrentDueloraRewardingStatus(), DUELORA_REWARD_ENDED_IN_MACHINE);
    // The claim is held back for a while after the end: 290 frames pass without it, and it then
    // goes out once without a tap.
    Frames(290);
    EXPECT_EQ(Server().CountRequests("RewardsManager.claimReward"), 0);
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("RewardsManager.claimReward") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return Tournaments().getCurrentDueloraRewardingStatus() == DUELORA_REWARD_COLLECTED; }));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), coins + 100000);
    const std::vector<std::string> events = test::QueuedEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& line) {
        return line.find("duelora_win_rank2") != std::string::npos;
    }));
}

TEST_F(TournamentTest, APrizeLeftThroughTheNextEndIsCelebratedClaimedAndPaidOnce) {
    const std::string tournament = "duelora_" + std::to_string(start);
    Server().WithWorld([&](server::World& world) {
        // With no rival in the store the player comes first, which pays 250,000 below.
        world.store.Put("tournamentScores", tournament + "|" + kPlayerKey,
                        server::MakeObject({{"name", "Ada"}, {"win", 2'000'000'000}}));
    });
    test::QueueAnalyticsEvents();
    TWRewardingSystem& rewarding = *TWGame::GetRewardingSystem();
    const auto prizes = [&] { return rewarding.GetRewads("TournmentTrigger").size(); };
    // The player stays in the lobby through this tournament's end and the next one's, and the record names her
    // tournament at both.
    WalkTo(0);
    WalkTo(-1, true);
    ASSERT_TRUE(RunUntil([&] { return Tournaments().getCurrentDueloraRewardingStatus() == DUELORA_REWARD_PENDING; }));
    EXPECT_EQ(prizes(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Tournaments().getDueloraStartTimeInEpoch() == start + kTournamentHour; }));
    // Clears the first end's result. Otherwise the wait for a pending reward below would be met at
    // once by the old value.
    Tournaments().setCurrentDueloraRewardingStatus(DUELORA_REWARD_NONE);
    // The walk stopped one second past the first end and tournaments are an hour apart, so this
    // jump stops just short of the second end. WalkTo then steps across it, and the evaluation
    // sees it happen.
    engine::Clock::Advance(std::chrono::seconds(kTournamentHour - 2));
    WalkTo(-1, true);
    ASSERT_TRUE(RunUntil([&] { return Tournaments().getCurrentDueloraRewardingStatus() == DUELORA_REWARD_PENDING; }));
    // The server names the same tournament at both ends, and the prize must not be listed twice
    // for it.
    EXPECT_EQ(prizes(), 1u);
    EXPECT_EQ(whitelabel::PlayerRecord().GetLastPlayedTournamentID(), tournament);

    // The app's balance and the server's are followed separately: a prize added twice on one side
    // would not show on the other.
    const std::int64_t shown = whitelabel::Casino().GetPrimaryCurrency();
    const std::int64_t held = Server().GetCoins(kPlayerKey);
    Tournaments().TWSlideMenuDueloraBtnTap();
    Play("wait popup LeaderboardRewardScreen\nwait popup none\nwait saved");
    EXPECT_EQ(whitelabel::Casino().GetPrimaryCurrency(), shown + 250000);
    // A second tap finds no prize left, and goes on to the reveal of the tournaments that the server asks for.
    Tournaments().TWSlideMenuDueloraBtnTap();
    Play("wait popup TRIntroPopup|LeaderboardRewardScreen");
    Play("dismiss\nwait popup none\nwait saved");
    EXPECT_EQ(Server().CountRequests("RewardsManager.claimReward"), 1);
    const std::vector<std::string> events = test::QueuedEvents();
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(),
                      [](const std::string& line) { return line.find("duelora_win_rank1") != std::string::npos; }),
        1);
    EXPECT_EQ(whitelabel::Casino().GetPrimaryCurrency(), shown + 250000);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), held + 250000);
}

// Asking whether a popup is available can be repeated, but a granted showing uses it up, so each
// second call to CheckDueloraSurfacingCanBeShown is refused. The announcement is refused while the
// reveal is still due, and again on the day the reveal was shown.
TEST_F(TournamentTest, TheAnnouncementIsGrantedOncePerPeriodAndNeverBeforeTheRevealIsDue) {
    // The server asks for the reveal, which the player has not seen.
    EXPECT_FALSE(Tournaments().CheckDueloraSurfacingCanBeShown(SurfacingType::Announcement));
    EXPECT_TRUE(Tournaments().CheckDueloraSurfacingAvailable(SurfacingType::CurtainRaiser));
    EXPECT_TRUE(Tournaments().CheckDueloraSurfacingCanBeShown(SurfacingType::CurtainRaiser));
    EXPECT_FALSE(Tournaments().CheckDueloraSurfacingCanBeShown(SurfacingType::CurtainRaiser));
    EXPECT_TRUE(Tournaments().getAnnouncementPopupShownForSession());
    // The reveal has stamped this day's period.
    EXPECT_FALSE(Tournaments().CheckDueloraSurfacingCanBeShown(SurfacingType::Announcement));
    // A whole day moves the clock into the next period, where the announcement is free once more.
    engine::Clock::Advance(std::chrono::hours(24));
    EXPECT_TRUE(Tournaments().CheckDueloraSurfacingAvailable(SurfacingType::Announcement));
    EXPECT_TRUE(Tournaments().CheckDueloraSurfacingCanBeShown(SurfacingType::Announcement));
    EXPECT_FALSE(Tournaments().CheckDueloraSurfacingCanBeShown(SurfacingType::Announcement));
}

/// A server whose every schedule has already ended.
class StaleScheduleTest : public test::AppGameTest {
protected:
    void SetUp() override {
        // The answer is installed before the app loads, so the first schedule it fetches is
        // already an ended one. The start lies 900 seconds back and the run lasts 600, so it ended
        // 300 seconds ago, measured afresh at each request.
        Server().Answer(kSchedule, [](const server::RpcCall& call) {
            return server::MakeObject({{"internal", server::MakeObject({{"nextAvailableTime", call.world.Now() - 900},
                                                                        {"tournamentTime", "600"},
                                                                        {"machineId", "S_CoralQueen"}})}});
        });
        AppGameTest::SetUp();
    }
};

TEST_F(StaleScheduleTest, FourEndedSchedulesInARowAreReportedAndLeaveTheStatusAtNone) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kSchedule) >= 4; }));
    // The report is looked for by a part of its text, as the tracked item may hold more than that.
    ASSERT_TRUE(RunUntil([&] {
        for (const std::string& item : Server().GetTracked("errors")) {
            if (item.find("Tournament Data Fail") != std::string::npos) return true;
        }
        return false;
    }));
    // Two more seconds' worth of frames at sixty a second would show a fifth request if the
    // manager had not given up.
    Frames(120);
    EXPECT_EQ(Server().CountRequests(kSchedule), 4);
    EXPECT_EQ(TWGame::GetTournamentManager()->getCurrentTournamentStatus(), DUELORA_STATUS_NONE);
}

} // namespace
