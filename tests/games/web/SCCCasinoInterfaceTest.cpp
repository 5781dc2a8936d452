/*
 * Feeds parsed page events to the casino interface and checks what they leave behind: a reload
 * popup in the shared queue, a count in the machine manager, an error report, a BackButton event
 * or a leaderboard post. A failure opens the popup, and GameReloaded answers it so that the next
 * failure can be handled. Queue and count live in singletons, so the fixture reads them through
 * static helpers.
 */
#include "games/web/SCCCasinoInterface.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "tests/games/web/WebHostTest.h"
#include "tests/support/ReportedErrors.h"
#include "ui/popups/TWPopupManager.h"

using sunnyCove::SCCCasinoInterface;

namespace {

class SCCCasinoInterfaceTest : public test::WebHostTest {
protected:
    // What loading reported (a slow reply, say) is not the test's to count.
    void SetUp() override {
        WebHostTest::SetUp();
        errors.Take();
    }
    // Takes the members of a JSON object without the outer braces. It also carries events that are
    // no failure, such as the poker wins.
    void Fail(const std::string& members) { app.ProcessTWHTMLEvents(Tree("{" + members + "}")); }
    void RendererDies() { Fail(R"("event": "webview_terminated")"); }
    static int Popups() { return tarnwick::TWPopupManager::GetInstance()->GetPopupQueueSize(); }
    static int Counted() { return tarnwick::TWMachineManager::GetInstance()->getReloadGamePopupCounter(); }

    SCCCasinoInterface app;
    test::ReportedErrors errors;
};

TEST_F(SCCCasinoInterfaceTest, AFailureWhoseReloadPopupIsUnansweredShowsNoSecond) {
    RendererDies();
    RendererDies();
    // A failure of another kind adds nothing either while the first popup waits for its answer.
    Fail(R"("event": "log_error", "type": "UncaughtError")");
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(Counted(), 1);
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].title, "Out Of Memory");
    EXPECT_EQ(reports[0].message, "Webview has run out of memory and is reloaded");
}

TEST_F(SCCCasinoInterfaceTest, TheFourthCountedFailureLeavesTheMachineAndTheCountStartsAgain) {
    for (int failure = 1; failure <= 3; ++failure) {
        RendererDies();
        EXPECT_TRUE(app.IsReloadPopupShown());
        // Without this answer the next death would be ignored and the count would stay at 1.
        app.GameReloaded();
    }
    EXPECT_EQ(Delegate().CountEvents("BackButton"), 0);
    // The count has gone 1, 2, 3. This death sends BackButton instead of opening a popup, sets the
    // count to 0 and adds no report, hence three reports for four deaths.
    RendererDies();
    EXPECT_EQ(Delegate().CountEvents("BackButton"), 1);
    EXPECT_FALSE(app.IsReloadPopupShown());
    EXPECT_EQ(Counted(), 0);
    EXPECT_EQ(errors.Take().size(), 3U);
    RendererDies();
    EXPECT_EQ(Counted(), 1);
}

TEST_F(SCCCasinoInterfaceTest, FailuresInsideTheLoungeAreNeverCounted) {
    Delegate().setIsGoldParlorActive(true);
    // Five failures go past the three reloads allowed elsewhere, so a count kept here would have
    // led to BackButton.
    for (int failure = 1; failure <= 5; ++failure) {
        Fail(R"("event": "out_of_memory")");
        app.GameReloaded();
    }
    EXPECT_EQ(Counted(), 0);
    EXPECT_EQ(Delegate().CountEvents("BackButton"), 0);
    EXPECT_EQ(errors.Take().size(), 5U);
}

struct BestHands : public virtual CallbackTarget {
    // The Ref keeps the dictionary alive until the expectations read it.
    void Take(EngineDictionary* hand) { hands.emplace_back(hand); }
    std::vector<Ref<EngineDictionary>> hands;
};

TEST_F(SCCCasinoInterfaceTest, VideoPokerWinsArePostedForTheirRoom) {
    BestHands posted;
    velisto::Observe("PostBestHandToLeaderBoard", &posted, &BestHands::Take);
    Delegate().setActiveScreenName("P_MultiStrike");
    // The room is found inside a longer name and in either case: ROOM_MSP_2 gives msp, while
    // room_mpp gives no hand.
    Fail(R"("event": "machine_event", "param": "ROOM_MSP_2", "name": "MSP_LAST_WIN", "param1": "5000")");
    Fail(R"("event": "machine_event", "param": "room_mpp", "name": "MSP_LAST_WIN", "param1": "5000")");
    Fail(R"("event": "analytics_primary_source", "param": "", "param2": "TWP_hall", "value": "750")");
    Delegate().setActiveScreenName("S_Reef");
    Fail(R"("event": "analytics_primary_source", "param": "twp", "value": "750")");
    Frames(1);
    ASSERT_EQ(posted.hands.size(), 2U);
    EXPECT_EQ(tree::Text(posted.hands[0], "room"), "msp");
    EXPECT_EQ(tree::Int64(posted.hands[0], "coins"), 5000);
    EXPECT_EQ(tree::Int(posted.hands[0], "gamePlayName"), 12);
    EXPECT_EQ(tree::Text(posted.hands[1], "room"), "twp");
    EXPECT_EQ(tree::Int64(posted.hands[1], "coins"), 750);
    velisto::StopObserving("PostBestHandToLeaderBoard", &posted);
}

} // namespace
