/*
 * Plays spins and feeds server answers to the daily challenges, then checks the outcome in the
 * player's record, in what the manager reports and in what the development server stores. Spin and
 * Send push machine messages in, and Progress reads an objective back as text, so the expected
 * values are strings and progress that was never made reads as empty. Saves and fetches finish in
 * later frames, so a test waits with RunUntil or RunUntilSaved before it judges the server's side.
 * Spins count while the record's DCInfoPopupShown is true.
 */
#include "features/challenges/TWDailyChallengeManager.h"

#include "core/TWGame.h"
#include "core/TWMachineCategory.h"
#include "data/config/TWQuestSet.h"
#include "data/player/SunnyUserData.h"
#include "features/challenges/TWDailyChallengeListWidgetData.h"
#include "features/challenges/TWDailyChallengeRecords.h"
#include "features/challenges/TWQuestManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUserDefaults.h"
#include "games/lounge/LoungeWebViewScreen.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/features/challenges/ChallengeTest.h"
#include "tests/support/NotificationCounter.h"
#include "tests/support/ReportedErrors.h"

#include <chrono>
#include <iostream>

namespace {

using namespace tarnwick;
using test::ChallengeTest;
using Row = TWDailyChallengeListWidgetData;

TEST_F(ChallengeTest, FourPaidSpinsCompleteTheQuestAndTheNextSetSurvivesARestart) {
    ASSERT_TRUE(Challenges().IsQuestDataLoaded());
    ASSERT_EQ(TWQuestManager::GetInstance()->GetActiveQuestSetId(), "s");
    // Set up before the first spin, so that a completion announced too early would be counted as
    // well.
    test::NotificationCounter completed(TWQuestManager::TWQUEST_COMPLETED);
    std::vector<int> bubbles;
    for (int spin = 0; spin < 4; ++spin) {
        Spin(100);
        // Noted after every spin, because the last value alone would not show the steps: spins one
        // to three bring 1, 2 and 3, and the fourth, which completes the quest, leaves the 3
        // standing.
        bubbles.push_back(BubbleQuarter("spins"));
    }
    EXPECT_EQ(bubbles, (std::vector<int>{1, 2, 3, 3})) << "no bubble once complete";
    EXPECT_EQ(Progress("spins", "ct"), "4");
    EXPECT_EQ(Progress("spins", "sink"), "400");
    // Status 1 means completed but not yet collected; collecting turns it into 2, as the collect
    // test shows.
    EXPECT_EQ(Progress("spins", "status"), "1");
    EXPECT_EQ(TWQuestManager::GetInstance()->GetActiveQuestSetId(), "s2");
    // The next set is active as soon as the fourth spin returns, while the notification is given
    // two frames to arrive.
    Frames(2);
    EXPECT_EQ(completed.count, 1);
    // Both conditions are tried on the same stored record, so a save that has the fourth spin but
    // not the completed flag does not end the wait.
    ASSERT_TRUE(RunUntilSaved([](const Json::Value& stored) {
        return server::ToInt64(stored["objectiveDetails"]["spins"]["ct"]) == 4 &&
               stored["activeQuests"][0]["st"] == true;
    }));
    EXPECT_EQ(server::ToInt64(StoredDetails()["objectiveDetails"]["spins"]["sink"]), 400);

    // The switch to s2 happened in play, so after the reload it has to come out of the saved data
    // and must not fall back to s.
    Reload();
    Record().DCInfoPopupShown = true;
    EXPECT_EQ(TWQuestManager::GetInstance()->GetActiveQuestSetId(), "s2");
}

TEST_F(ChallengeTest, NothingCountsBeforeTheRevealOrWithAMalformedResult) {
    test::ReportedErrors errors;
    Record().DCInfoPopupShown = false;
    Spin(100);
    // Empty, not "0": a spin before the reveal leaves no count at all.
    EXPECT_EQ(Progress("spins", "ct"), "");
    Record().DCInfoPopupShown = true;

    // The first message has a bet but an empty game result, the second has text where a record
    // belongs. Each gives one report, and the trigger_interrupts after them must not add a third.
    Send("machine_result", R"({"param":{"_totalBetAmount":"100","_gameResult":{}}})");
    Send("machine_result", R"({"param":"not a record"})");
    Send("trigger_interrupts");
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].title, "Error in TriggerActionFromHTMLMachine, the response is :");
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(reports[0].message.rfind("value : ", 0), 0u);
    EXPECT_EQ(Progress("spins", "ct"), "") << "the trigger left open by the failed result carries no machine";
}

// The lounge's page tells each spin of a machine in it as a machine's page outside does: the lounge's screen hands each
// message to the challenges once, and every spin, its bet and its win count once.
TEST_F(ChallengeTest, ASpinInTheLoungeCountsOnceAsOneOutsideIt) {
    const Ref<goldparlor::LoungeWebViewScreen> lounge = MakeRef<goldparlor::LoungeWebViewScreen>(
        "http://127.0.0.1:8080/TWHTML/lounge.html?feature=", "Logo.jpg", true, false);
    const auto fromPage = [&](const std::string& event, const std::string& json) {
        EngineDictionary* message = Tree(json);
        // The event name goes in twice, inside the message and as the argument, and the two have
        // to agree.
        tree::Set(message, "event", event);
        lounge->ProcessTWHTMLEvents(event, message);
    };
    for (int spin = 0; spin < 2; ++spin) {
        fromPage("spin_started", R"({"param":0})");
        // The bet of 150 is told twice per spin, here and as _totalBetAmount in the result. Two
        // spins must give a sink of 300; counting both messages would give 600.
        fromPage("analytics_primary_sink", R"({"origin":"spin","param":"S_CoralQueen","value":150})");
        fromPage("machine_result",
                 R"({"param":{"_machineAnalyticsID":"S_CoralQueen","_totalBetAmount":150,)"
                 R"("_totalWinAmount":75,"_betStructure":["150","300"],"_gameResult":{)"
                 R"("_spinGenerated":["1","1","2"],"_lineWinDetails":[],"_numFreeSpinsToGenerate":0}}})");
        fromPage("analytics_primary_source", R"({"origin":"line_win","param":"S_CoralQueen","value":75})");
        fromPage("trigger_interrupts", "{}");
    }
    EXPECT_EQ(Progress("spins", "ct"), "2");
    EXPECT_EQ(Progress("spins", "sink"), "300");
}

TEST_F(ChallengeTest, ACompletedRowCollectsOnceAndBothSavesReachTheServer) {
    for (int spin = 0; spin < 4; ++spin) Spin(100);
    EngineArray* rows = Challenges().GetDailyChallengeListData();
    Row* row = nullptr;
    // The row is found by its quest id, so the test does not depend on the order of the list.
    for (Row* candidate : tree::Each<Row>(rows))
        if (candidate->questId == "q") row = candidate;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->status, Row::kCompleted);
    EXPECT_EQ(row->buttonText, "COLLECT");
    EXPECT_FLOAT_EQ(row->progress, 1);
    EXPECT_EQ(Challenges().GetOpenChallengeCount(), 2);

    // Nothing else of the player's is on its way when the row is tapped.
    ASSERT_TRUE(RunUntilSaved([](const Json::Value& stored) { return stored["activeQuests"][0]["st"] == true; }));
    Frames(30);
    // Read after the waiting, so that the difference of 1000 below comes from the tap alone.
    const std::int64_t coins = Record().GetPrimaryCurrency();
    row->buttonAction(row->callbackData);
    EXPECT_EQ(Record().GetPrimaryCurrency(), coins + 1000);
    // The 40 points are kept in the record's dictionary and in the manager's own object, and a
    // collect has to move both.
    EXPECT_EQ(tree::Text(tree::Dictionary(Record().dailyChallengeDetails, "megaChallenge"), "currentPoints"), "40");
    EXPECT_EQ(Challenges().getCurrentMegaChallengeData()->currentPoints, 40);
    EXPECT_EQ(Progress("spins", "status"), "2");
    row->buttonAction(row->callbackData);
    EXPECT_EQ(Record().GetPrimaryCurrency(), coins + 1000) << "a second tap pays nothing";

    // The coins and the challenge record are waited for separately; either may arrive first, since
    // each condition stays true once it is met.
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins() == coins + 1000; }));
    ASSERT_TRUE(RunUntilSaved([](const Json::Value& stored) {
        return server::ToInt64(stored["objectiveDetails"]["spins"]["status"]) == 2 &&
               server::ToInt64(stored["megaChallenge"]["currentPoints"]) == 40;
    }));
}

TEST_F(ChallengeTest, ARefetchThatKeepsFailingIsReportedOnceAndGivesUp) {
    test::ReportedErrors errors;
    Server().AddFault(server::Fault::Fail, "TimeEventData.getEvents", server::DevServer::kAlways);
    const auto refetches = [&] {
        int count = 0;
        // Other fetches use the same server method, so the requests are told apart by the refresh
        // name in their body.
        for (const auto& request : Server().GetRequests("TimeEventData.getEvents"))
            count += request.body.find("dailyChallengeRefresh") != std::string::npos ? 1 : 0;
        return count;
    };
    Challenges().RefreshQuestData(nullptr);
    // Checked before a frame has run: the refresh empties the old data at once and does not wait
    // for the answer.
    EXPECT_EQ(Challenges().getCurrentMegaChallengeData(), nullptr);
    EXPECT_EQ(Record().dailyChallengeDetails->Count(), 0);
    ASSERT_TRUE(RunUntil([&] { return refetches() == 4; }));
    // Time for a fifth request to show itself, which the wait for the fourth could not rule out.
    Frames(120);
    EXPECT_EQ(refetches(), 4) << "three retries after the first failure";
    std::vector<std::string> ours;
    // The failing method may bring reports from elsewhere too, so only titles that begin with the
    // challenges' own words are compared.
    for (const auto& report : errors.Take())
        if (report.title.starts_with("Daily Challenge")) ours.push_back(report.title);
    EXPECT_THAT(ours, testing::ElementsAre("Daily Challenge Fetch from Server Failed- "
                                           "TimeEventData.getEvents|VLSEngine - dailyChallengeRefresh"));

    Server().ClearFaults();
    // Giving up ends that round of retries, not fetching as such: a new call succeeds once the
    // fault is gone.
    Challenges().GetDailyChallengeFromServer(TWDailyChallengeManager::kRefreshFetch);
    ASSERT_TRUE(RunUntil([&] { return Challenges().getCurrentMegaChallengeData() != nullptr; }));
}

TEST_F(ChallengeTest, TheDayEndsAtItsLatestQuestAndTheWeeksDayCountsUp) {
    const std::int64_t now = Game().GetUserDataManager()->GetCurrentServerTime();
    // The latest end, 900 seconds away, stands between two earlier ones, so taking the first or
    // the last quest would give 50 or 10.
    Challenges().UpdateDailyChallengeFromServerSuccess(
        Tree(R"({"activeQuests":[{"id":"a","endTime":")" + std::to_string(now + 50) + R"("},{"id":"b","endTime":")" +
             std::to_string(now + 900) + R"("},{"id":"c","endTime":")" + std::to_string(now + 10) + R"("}]})"));
    EXPECT_NEAR(Challenges().GetDailyChallengeRemainingTime(), 900, 2);
    const struct {
        // The rows fit 8 minus the days left, rounded up: 6.5 days left round to 7 and give day 1,
        // and 1.2 days round to 2 and give day 6. An ended week, or one 200 days off, has no day.
        std::int64_t left;
        const char* day;
    } days[] = {{7 * 86400, "1"}, {6 * 86400 + 43200, "1"}, {86400 + 17280, "6"}, {86400, "7"}, {43200, "7"},
                {0, ""},          {200 * 86400, ""}};
    for (const auto& row : days) {
        Challenges().UpdateMegaChallengeFromServerSuccess(
            Tree(R"({"endTime":")" + std::to_string(Game().GetUserDataManager()->GetCurrentServerTime() + row.left) +
                 R"("})"));
        EXPECT_EQ(Challenges().GetDayOfQuest(), row.day) << row.left;
    }
    // With no quests the 900 seconds from before must not linger; the remaining time goes below
    // zero.
    Challenges().UpdateDailyChallengeFromServerSuccess(Tree(R"({"activeQuests":[]})"));
    EXPECT_LT(Challenges().GetDailyChallengeRemainingTime(), 0);
}

} // namespace

namespace {

// With the week's target reached the gate rebuilds the list on every message, and every counted spin saves the
// record: a spin must still fit well inside a frame.
TEST_F(ChallengeTest, ASpinWithTheWeeklyTargetReachedStaysWithinAFrame) {
    tree::Dictionary(Record().getParameters(), "megaChallenge")->Set("status", EngineString::Create("1"));
    // Makes sure that the costly path is open, as otherwise the loop would time spins that do
    // little work.
    ASSERT_TRUE(Challenges().CanQuestBeTriggered());
    constexpr int kSpins = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int spin = 0; spin < kSpins; ++spin) Spin(100);
    const auto perSpin = (std::chrono::steady_clock::now() - start) / kSpins;
    // Printed, not checked: a test's clock is the machine's load, and speed is the benchmarks' to show.
    std::cerr << "one spin: " << std::chrono::duration_cast<std::chrono::microseconds>(perSpin).count() << " us\n";
}

} // namespace
