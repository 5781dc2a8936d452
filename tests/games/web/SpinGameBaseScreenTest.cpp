/*
 * Opens web game screens from launch records, drives them with parsed page events and checks the
 * betting script, token request, coin movements, error reports and HUD lock. Coin effects are seen
 * through the mock casino, so expectations are set before the event that should meet them. Some
 * state, such as the HUD height and the loaded flag, is static and outlives a screen. Each test
 * that opens a screen therefore unloads it, and does so before opening another.
 */
#include "games/web/SpinGameBaseScreen.h"

#include "foundation/Base64.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "tests/games/web/WebHostTest.h"
#include "tests/support/ReportedErrors.h"

using dorodavir::GamePackageType;
using dorodavir::GameType;
using dorodavir::SGMachineParams;
using dorodavir::SpinGameBaseScreen;
using testing::_;

namespace {

class SpinGameBaseScreenTest : public test::WebHostTest {
protected:
    // The defaults give an empty bet list and a default bet of 0, for tests in which the ladder
    // plays no part.
    static SGMachineParams Record(GamePackageType type, std::vector<int> bets = {}, std::int64_t defaultBet = 0) {
        SGMachineParams record;
        record.machineId = "S_Reef";
        record.machineName = kMachine;
        record.packageType = type;
        record.launchUrl = "http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef";
        record.betList = tree::MakeArray(bets);
        record.defaultBet = defaultBet;
        return record;
    }

    static Ref<SpinGameBaseScreen> Open(const SGMachineParams& record, GameType type = GameType::Slots) {
        return MakeRef<SpinGameBaseScreen>(kMachine, dorodavir::SpinEnvironment::Live, record, type, 55, "Logo.jpg");
    }

    // Calls the win calculation directly instead of going through ProcessTWHTMLEvents, and returns
    // the win it reports for the round.
    std::int64_t Win(SpinGameBaseScreen& screen, const std::string& members) {
        return screen.CalculateWinByBalance(Tree("{" + members + "}"));
    }
};

TEST_F(SpinGameBaseScreenTest, TheBettingScriptListsTheLadderAndTheLastPlaceOfTheDefaultBet) {
    // A default bet that occurs twice takes the later place, so 200 in 100, 200, 200 gives index
    // 2. One that is not in the list, such as 300, falls back to 0, as does an empty list.
    const struct {
        std::vector<int> bets;
        std::int64_t defaultBet;
        std::string coins;
        int index;
    } rows[] = {
        {{100, 200, 500}, 200, "[100,200,500]", 1},
        {{}, 0, "[]", 0},
        {{100, 200, 200}, 200, "[100,200,200]", 2},
        {{100, 200}, 300, "[100,200]", 0},
    };
    for (const auto& row : rows) {
        // The index and the script are ready as soon as the screen is open; no page event is
        // needed first.
        const Ref<SpinGameBaseScreen> screen = Open(Record(GamePackageType::InHouse, row.bets, row.defaultBet));
        EXPECT_EQ(screen->GetLaunchRecord().defaultBetIndex, row.index);
        // The list goes into the script unquoted, as an array literal: the first row yields coins:
        // [100,200,500], coins_index: 1.
        EXPECT_EQ(screen->GetLaunchRecord().slotMachineConfig,
                  "window.postMessage(JSON.stringify({ event: 'betting', coins: " + row.coins +
                      ", coins_index: " + std::to_string(row.index) + ", denom: [1] }), \"*\");");
        screen->UnloadContent();
    }
}

TEST_F(SpinGameBaseScreenTest, InHouseGamesFillTheFrameAndKeepTheirToken) {
    const std::string& base = velisto::GetSettings().tokenServiceBaseUrl;
    // The token addresses must be set before a screen opens, because opening a provider's game
    // already requests a token.
    dorodavir::SpinGameManager::Init(base + "/api/token", base + "/api/validateToken");
    const Ref<SpinGameBaseScreen> inHouse = Open(Record(GamePackageType::InHouseRemote));
    EXPECT_EQ(inHouse->GetHudHeight(), 0);
    EXPECT_EQ(dorodavir::WebviewBaseScreen::GetHUDHeight(), 0);
    // The flag belongs to the shared manager, so the in-house game has to be checked before the
    // provider's game sets it.
    EXPECT_FALSE(dorodavir::SpinGameManager::sharedManager()->getTokenRequestCalled());
    inHouse->UnloadContent();

    const Ref<SpinGameBaseScreen> provider = Open(Record(GamePackageType::Everi));
    EXPECT_TRUE(dorodavir::SpinGameManager::sharedManager()->getTokenRequestCalled());
    provider->UnloadContent();
}

TEST_F(SpinGameBaseScreenTest, TheOutOfCoinsReloadFollowsThePackageTypesEntry) {
    // The entries are text, one for each package type; the single "0" is the one that turns the
    // reload off for Connector.
    SetSheet("platformDataConfig", R"([{"oocReload": ["1", "0", "1"]}])");
    EXPECT_FALSE(SpinGameBaseScreen::IsMachineReloadAtOoc(GamePackageType::Connector));
    EXPECT_TRUE(SpinGameBaseScreen::IsMachineReloadAtOoc(GamePackageType::InHouse));
    EXPECT_TRUE(SpinGameBaseScreen::IsMachineReloadAtOoc(GamePackageType::InHouseRemote));
}

TEST_F(SpinGameBaseScreenTest, AWagerIsChargedOnlyWhenTheBalanceCoversItAndNeverWhenNegative) {
    const Ref<SpinGameBaseScreen> screen = Open(Record(GamePackageType::Connector));
    ON_CALL(casino, GetPrimaryCurrency).WillByDefault(testing::Return(400));
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(_)).Times(0);
    // With a balance of 400, a wager of 500 is not covered, and neither 0 nor a negative amount
    // may move coins. A negative wager must not turn into a credit, whether it comes with a wager
    // or with a result.
    EXPECT_EQ(Win(*screen, R"("event": "round_wager", "wager": "500")"), 0);
    EXPECT_EQ(Win(*screen, R"("event": "round_wager", "wager": "0")"), 0);
    EXPECT_EQ(Win(*screen, R"("event": "round_wager", "wager": "-300")"), 0);
    EXPECT_EQ(Win(*screen, R"("event": "round_result", "wager": "-300")"), 0);
    EXPECT_EQ(screen->GetCurrentBet(), 0);
    // Checks the ban on coin movements here and lifts it for the charge below. Only expectations
    // are cleared, so the balance of 400 set with ON_CALL stays in force.
    testing::Mock::VerifyAndClearExpectations(&casino);

    // A result with a wager of 0 still counts as a spin: both events go out, with an amount of 0.
    EXPECT_CALL(casino, TriggerMachineEvent("SPIN_GAME_XP_INC", 0, 0));
    EXPECT_CALL(casino, TriggerMachineEventCoinSink("spin", 0, "S_Reef", ""));
    Win(*screen, R"("event": "round_result", "wager": "0")");
    EXPECT_CALL(casino, TriggerMachineEvent("SPIN_GAME_XP_INC", 400, 0));
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(-400));
    EXPECT_CALL(casino, TriggerMachineEventCoinSink("spin", 400, "S_Reef", ""));
    // A wager equal to the whole balance is covered. The display drops by 400, while the
    // experience and coin sink events carry the amount as a positive number.
    Win(*screen, R"("event": "round_wager", "wager": "400")");
    EXPECT_EQ(screen->GetCurrentBet(), 400);
    screen->UnloadContent();
}

TEST_F(SpinGameBaseScreenTest, AResultSetsTheWinWhichTheRoundsEndCredits) {
    const Ref<SpinGameBaseScreen> screen = Open(Record(GamePackageType::Connector), GameType::Keno);
    // When both members are present, result takes precedence over win.
    EXPECT_EQ(Win(*screen, R"("event": "round_result", "result": "250", "win": "300")"), 250);
    EXPECT_EQ(Win(*screen, R"("event": "round_result", "win": "-300")"), 0);
    // Too large for a 64-bit integer, so it is read as no win instead of being wrapped or capped.
    EXPECT_EQ(Win(*screen, R"("event": "round_result", "win": "99999999999999999999")"), 0);
    // Replaces the earlier values. Nothing is credited until round_complete, which then pays these
    // 300 once, under the name keno_win because the screen was opened as Keno.
    EXPECT_EQ(Win(*screen, R"("event": "round_result", "win": "300")"), 300);
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(300));
    EXPECT_CALL(casino, TriggerMachineEventCoinSource(tarnwick::SourceType::Free, "keno_win", 300, "S_Reef", ""));
    EXPECT_EQ(Win(*screen, R"("event": "round_complete")"), 300);
    testing::Mock::VerifyAndClearExpectations(&casino);

    // The screen is not a slots game, so the start of a round must not raise the slot button
    // event.
    EXPECT_CALL(casino, TriggerMachineEventSlotButtonAction(_, _, _, _)).Times(0);
    EXPECT_EQ(Win(*screen, R"("event": "round_start")"), 0);
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(_)).Times(0);
    // This round had no result, so its end pays nothing; the 300 of the round before must not be
    // credited again.
    EXPECT_EQ(Win(*screen, R"("event": "round_complete")"), 0);
    screen->UnloadContent();
}

TEST_F(SpinGameBaseScreenTest, PageErrorsAreReportedWithTheirLinesJoinedAndEncoded) {
    test::ReportedErrors errors;
    const Ref<SpinGameBaseScreen> screen = Open(Record(GamePackageType::InHouse));
    screen->ProcessTWHTMLEvents("log_error", Tree(R"({"type": "TypeError", "param": "at reel\nat spin"})"));
    screen->ProcessTWHTMLEvents("iap_loading_failed", Tree(R"({"errors": "404"})"));
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].title, "TypeError");
    // The parser turns the JSON escape into a real line break. The report holds a backslash and an
    // n in its place, which keeps the stack on one line, and is then encoded. The loading
    // failure's message below is left as plain text.
    EXPECT_EQ(velisto::base64_decode(reports[0].message), "at reel\\nat spin");
    EXPECT_EQ(reports[0].owner, velisto::GetSettings().webGameErrorOwner);
    EXPECT_EQ(reports[1].title, "Loading Failed for Machine Reef");
    EXPECT_EQ(reports[1].message, "404");
    screen->UnloadContent();
}

TEST_F(SpinGameBaseScreenTest, TheSecondLoadOfATurningGameLetsItTurn) {
    SGMachineParams record = Record(GamePackageType::InHouse);
    record.dualOrientation = true;
    const Ref<SpinGameBaseScreen> screen = Open(record);
    screen->ProcessTWHTMLEvents("machine_loaded", Tree("{}"));
    // The first load marks the game as loaded but leaves rotation alone; only the second one makes
    // the Java call.
    EXPECT_TRUE(Java().CallsTo("EnableAutoRotate").empty());
    EXPECT_TRUE(dorodavir::WebviewBaseScreen::GetGameLoaded());
    screen->ProcessTWHTMLEvents("machine_loaded", Tree("{}"));
    EXPECT_EQ(Java().CallsTo("EnableAutoRotate").size(), 1U);
    screen->UnloadContent();
}

TEST_F(SpinGameBaseScreenTest, OnlyTheOpenScreenAnswersARendererDeath) {
    const Ref<SpinGameBaseScreen> first = Open(Record(GamePackageType::InHouse));
    // The reference is kept, so it is unloading, not destruction, that must stop the first screen
    // from listening.
    first->UnloadContent();
    const Ref<SpinGameBaseScreen> second = Open(Record(GamePackageType::InHouse));
    // WillOnce also demands exactly one call, so an answer from the first screen as well would
    // fail the test.
    EXPECT_CALL(casino, ProcessTWHTMLEvents(_)).WillOnce([](EngineDictionary* event) {
        EXPECT_EQ(tree::Text(event, "event"), "webview_terminated");
    });
    Deliver(dorodavir::WebviewBaseScreen::kRendererGone);
    second->UnloadContent();
    EXPECT_TRUE(whitelabel::Casino().getIsWebGameUnloaded());
}

TEST_F(SpinGameBaseScreenTest, TheBackKeyOnlyAsksTheCasinoAndTheHudLockEndsAfterItsCountdown) {
    const Ref<SpinGameBaseScreen> screen = Open(Record(GamePackageType::InHouse));
    EXPECT_CALL(casino, TriggerMachineEvent("ExitGamePopup", 0, 0));
    // Asks for the exit popup and leaves the screen open, which is why the test can go on using
    // it.
    screen->HandleBackButton();
    screen->DisplayWebView();
    EXPECT_TRUE(screen->IsHudLocked());
    // Runs one update more than the constant. The time passed is 0, so the countdown must count
    // calls and not elapsed time.
    for (int update = 0; update <= SpinGameBaseScreen::kHudUnlockUpdates; ++update) screen->Update(0);
    EXPECT_FALSE(screen->IsHudLocked());
    screen->UnloadContent();
}

// A page that loads within the hold and starts a round at once disables the HUD itself: the hold ends with the load,
// so that its countdown cannot turn the HUD's buttons back on in the middle of that round.
TEST_F(SpinGameBaseScreenTest, ThePagesLoadEndsTheHudHoldBeforeItsCountdown) {
    const Ref<SpinGameBaseScreen> screen = Open(Record(GamePackageType::InHouse));
    screen->DisplayWebView();
    screen->Update(0);
    // Shows that one update is not enough to end the hold, so the release below can only come from
    // the load.
    ASSERT_TRUE(screen->IsHudLocked());
    screen->ProcessTWHTMLEvents("machine_loaded", Tree("{}"));
    EXPECT_FALSE(screen->IsHudLocked());
    screen->UnloadContent();
}

} // namespace
