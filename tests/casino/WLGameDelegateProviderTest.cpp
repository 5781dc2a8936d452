/*
 * Runs a provider's slot against the test server and checks what the client does with each reply
 * to its refresh poll. Replies are scripted as JSON, the polls go out on the user data timer or
 * when the player leaves, and the results show in the player record, in the app's state and in
 * calls on a mock casino. Leaving by the back button and leaving by the quick exit both stop the
 * timer and send one last poll, but differ in what follows its reply or its failure.
 */
#include "casino/NavigationNode.h"
#include "casino/app/SCCGameDelegate.h"
#include "data/player/SunnyUserData.h"
#include "display/screens/OverlayAccess.h"
#include "display/screens/VLSOverlayScreen.h"
#include "foundation/TreeReaders.h"
#include "net/rpc/VLSDataConnection.h"
#include "server/DevServer.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/MockCasino.h"

using namespace tarnwick;
using namespace whitelabel;
using testing::_;
using testing::HasSubstr;

namespace {

constexpr char kRefresh[] = "User.refreshAristocratData";
constexpr char kReset[] = "User.resetLastBet";
// Counted in frames, so one second is 60 of them.
constexpr int kTenSeconds = 600;

/// A provider's slot open with the heartbeat running, and a mock casino in place of the app's.
class WLGameDelegateProviderTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        // The app's own interface has to be read before the mock replaces it. TearDown puts it
        // back because the mock is a member and dies with the fixture.
        appCasino = Casino().GetCasinoInterface();
        // The mock passes two calls on to real code: the balance is read from the player record,
        // so it follows what a poll has booked, and HUD button names reach the delegate, which a
        // bare mock would drop.
        ON_CALL(casino, GetPrimaryCurrency).WillByDefault([] { return Record().GetPrimaryCurrency(); });
        ON_CALL(casino, TriggerHUDBtnActions).WillByDefault([](const std::string& name) {
            GameDelegate().HandleHudButtons(name);
        });
        Casino().SetCasinoInterface(&casino);
        // Opening a screen ends a provider's game, so the slot opens over the lobby.
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        OpenProviderSlot();
    }

    static void OpenProviderSlot() {
        Game().setCurrentMachineType(TWMachineCategory::Slots);
        SetActiveMachine("S_Outback");
        App().StartTimersForAristocrat();
    }
    void TearDown() override { Casino().SetCasinoInterface(appCasino); }

    // The data is spliced in as it stands, so it must be a complete JSON object. The answer stays
    // set for later polls until another replaces it.
    void AnswerPolls(const std::string& data) { Server().Answer(kRefresh, R"({"status": 200, "data": )" + data + "}"); }

    /// Runs until the server has had that many polls, and the client the replies.
    void RunUntilPolls(int count) {
        auto* inFlight = velisto::VLSDataConnectionContainer::sharedVLSDataConnections();
        ASSERT_TRUE(RunUntil([&] {
            // The server counts a request before the client has its reply, so the count alone
            // could let a test check the balance too early. The count runs from the start of the
            // test and includes polls made to fail.
            return Server().CountRequests(kRefresh) >= count && !inFlight->CheckCurrentVLSDataConnections(kRefresh);
        }));
    }

    std::string LastPoll() { return Server().GetRequests(kRefresh).back().body; }

    testing::NiceMock<test::MockCasino> casino;
    TWCasinoInterface* appCasino = nullptr;
};

// The sink of 1000 over 2 bets gives XP for 500, twice. The balance of 400 is below the last bet
// of 500, which also makes this an out-of-coins moment.
TEST_F(WLGameDelegateProviderTest, APollBooksTheBalanceAndPaysXpForTheBetsItReports) {
    AnswerPolls(R"({"coins": 400, "aristocratLastBetAmount": 500, "aristocratSink": 1000, "aristocratSinkCount": 2})");
    EXPECT_CALL(casino, AddXPForCoinAmount(500)).Times(2);
    EXPECT_CALL(casino, NotifyOutOfCoinsToCasino(500, 0, true)).Times(1);

    // Timers count whole seconds of the clock.
    Frames(kTenSeconds - 90);
    EXPECT_EQ(Server().CountRequests(kRefresh), 0);
    RunUntilPolls(1);
    EXPECT_EQ(Record().GetPrimaryCurrency(), 400);
    EXPECT_EQ(Record().getLastBetForAristocrat(), 500);
    // Closes the first poll's expectations so that the next ones count from zero; the defaults
    // from SetUp stay in force.
    testing::Mock::VerifyAndClearExpectations(&casino);

    // The next poll acknowledges what this one reported; its reply, with no new bets, pays nothing again.
    AnswerPolls(R"({"coins": 400})");
    EXPECT_CALL(casino, AddXPForCoinAmount(_)).Times(0);
    EXPECT_CALL(casino, NotifyOutOfCoinsToCasino(_, _, _)).Times(0);
    RunUntilPolls(2);
    // The acknowledgement travels as a JSON string inside the JSON body, hence the escaped quotes.
    EXPECT_THAT(LastPoll(), HasSubstr(R"({\"aristocratSinkCount\":2,\"aristocratSink\":1000})"));
    EXPECT_EQ(App().getAristocratSinkCount(), 2);
}

TEST_F(WLGameDelegateProviderTest, TheOutOfCoinsMomentIsReportedOnceUntilTheCoinsAreBack) {
    EXPECT_CALL(casino, NotifyOutOfCoinsToCasino(500, 0, true)).Times(2);
    // With a bet of 500, the 400 is reported and the 300 is not, being the same shortage; 900
    // covers the bet again, so the 200 is reported as a new one.
    const char* kBalances[] = {"400", "300", "900", "200"};
    for (int poll = 0; poll < 4; ++poll) {
        AnswerPolls(std::string(R"({"aristocratLastBetAmount": 500, "coins": )") + kBalances[poll] + "}");
        RunUntilPolls(poll + 1);
    }
}

TEST_F(WLGameDelegateProviderTest, TheBackButtonWaitsForAFinalPollThatMayFail) {
    AnswerPolls(R"({"coins": 700})");
    // The fault takes one request only, so the final poll fails and the one after it gets the
    // answer above.
    Server().AddFault(server::Fault::Fail, kRefresh);
    EXPECT_CALL(casino, SetVisibleHTMLViews(false));
    EXPECT_CALL(casino, SetVisibleHTMLViews(true));
    Deliver("kNativeAndroidButtonHit", EngineString::Create("BackButton"));
    // Checked before any frame has run: the button's handler itself stops the timer and puts up
    // the spinner.
    EXPECT_EQ(App().getUserDataUpdateTimer(), nullptr);
    EXPECT_NE(velisto::Overlay()->GetUpdatable("LoadingSpinner"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return App().getUserDataUpdateTimer() != nullptr; }));
    Frames(1);
    EXPECT_EQ(velisto::Overlay()->GetUpdatable("LoadingSpinner"), nullptr);
    EXPECT_TRUE(RunUntil([&] { return Server().CountRequests(kReset) == 1; }));
    // Still in the game, and polled again.
    EXPECT_NE(App().getActiveMachine(), nullptr);
    RunUntilPolls(2);
    EXPECT_EQ(Record().GetPrimaryCurrency(), 700);
}

TEST_F(WLGameDelegateProviderTest, AfterTheFinalPollTheGameIsLeftAndItsRoundReportedLater) {
    // Opened from the VIP room, whose making leaves every machine; the way back leads to the slots room.
    Game().LoadScreen("vip_lobby", true);
    ASSERT_TRUE(RunUntilScreen("vip_lobby"));
    SetSheet("screenNavigation", R"([{"currentScreen": "SlotMachine", "returnScreen": "slots_lobby"}])");
    App().SetNavData(GameData().GetVODictionary<NavigationNode>(NavigationNode::kSheet, NavigationNode::kKeyField));
    // Making the room has closed the slot from SetUp, so it is opened again with a fresh timer.
    OpenProviderSlot();
    AnswerPolls(R"({"coins": 700})");
    EXPECT_CALL(casino, NotifyResultToCasino(_)).Times(0);
    Deliver("kNativeAndroidButtonHit", EngineString::Create("BackButton"));
    ASSERT_TRUE(RunUntil([&] { return Record().GetPrimaryCurrency() == 700; }));
    EXPECT_EQ(App().getActiveMachine(), nullptr);
    EXPECT_EQ(App().getUserDataUpdateTimer(), nullptr);
    Frames(100);
    // Splits the wait in two: no result may be reported in the 100 frames after the balance
    // arrives, and exactly one must be from there to the end of the test.
    testing::Mock::VerifyAndClearExpectations(&casino);
    EXPECT_CALL(casino, NotifyResultToCasino(_)).Times(1);
    Frames(30);
    EXPECT_TRUE(RunUntilScreen("slots_lobby"));
}

TEST_F(WLGameDelegateProviderTest, AQuickExitPollOnlyBooksItsReply) {
    AnswerPolls(R"({"coins": 650, "aristocratSinkCount": 1, "aristocratSink": 100})");
    EXPECT_CALL(casino, AddXPForCoinAmount(100));
    EXPECT_CALL(casino, SetVisibleHTMLViews(_)).Times(0);
    EXPECT_TRUE(App().StopAllFunctionforQuickExit());
    // A second call before the reply is refused and sends nothing, as the single request counted
    // below confirms.
    EXPECT_FALSE(App().StopAllFunctionforQuickExit());
    ASSERT_TRUE(RunUntil([&] { return Record().GetPrimaryCurrency() == 650; }));
    Frames(150);
    // Neither the back button nor a restart followed.
    EXPECT_NE(App().getActiveMachine(), nullptr);
    EXPECT_EQ(App().getUserDataUpdateTimer(), nullptr);
    EXPECT_EQ(Server().CountRequests(kRefresh), 1);

    // Nor after a failed one.
    App().StartTimersForAristocrat();
    Server().AddFault(server::Fault::Fail, kRefresh);
    EXPECT_TRUE(App().StopAllFunctionforQuickExit());
    RunUntilPolls(2);
    Frames(10);
    // A failed final poll restarts the timer after the back button, but not after a quick exit.
    EXPECT_EQ(App().getUserDataUpdateTimer(), nullptr);
}

} // namespace
