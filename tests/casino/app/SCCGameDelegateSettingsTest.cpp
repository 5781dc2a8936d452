/*
 * Starts the whole app on a server world whose settings switch two lobbies off, then asks the app
 * delegate about its lobby buttons and presses some of them. A lobby that is off costs the player
 * one popup and no change of screen, while one that is on opens. The last test covers the load
 * spinner, which lives as a named child of the overlay and changes only as frames run, so checks
 * follow a few frames after each call.
 */
#include "casino/WLUtility.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "core/popups/UnavailablePopup.h"
#include "display/screens/OverlayAccess.h"
#include "display/screens/VLSOverlayScreen.h"
#include "games/web/SCCCasinoInterface.h"
#include "server/DevServer.h"
#include "server/World.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/SpinLoaderWidgetView.h"

using namespace tarnwick;

namespace {

/// The remote settings switch the bingo and trivia lobbies off.
class SCCLobbySwitchTest : public test::AppGameTest {
protected:
    void SetUp() override {
        // The world is edited ahead of the base SetUp, so the switches are in place by the time
        // that runs.
        Server().WithWorld([](server::World& world) {
            Json::Value& enabled = world.data.Sheets()["mobileDefaults"][0]["enabledMachines"];
            // A fresh array makes the five flags the whole list; appending to the old one would
            // put them behind its entries.
            enabled = Json::Value(Json::arrayValue);
            for (const char* on : {"1", "0", "1", "0", "1"}) enabled.append(on);
        });
        AppGameTest::SetUp();
    }

    /// The one on screen among them.
    static int PopupsAsked() { return TWPopupManager::GetInstance()->GetPopupQueueSize(); }
};

TEST_F(SCCLobbySwitchTest, ASwitchedOffLobbyOnlyTellsThePlayerSo) {
    struct Row {
        const char* button;
        bool open;
    };
    // Bingo is looked for before keno; the list names no sixth lobby, which stays open.
    const Row kRows[] = {{"SlotsButton", true},     {"PokerButton", true}, {"KenoBingoLobby", false},
                         {"TriviaButton", false},   {"KenoButton", true},  {"ProfileStats", true},
                         {"BlackjackButton", true}, {"BingoButton", false}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.button);
        // Popups from earlier rows stay counted, so each row is measured from its own starting
        // size.
        const int before = PopupsAsked();
        // This is more than a query: for a lobby that is off it also raises the popup, so each row
        // asks once.
        EXPECT_EQ(App().IsLobbyEnabled(row.button), row.open);
        EXPECT_EQ(PopupsAsked() - before, row.open ? 0 : 1);
    }
}

TEST_F(SCCLobbySwitchTest, TheAppsCasinoOpensTheLobbiesThatAreOn) {
    EXPECT_NE(dynamic_cast<sunnyCove::SCCCasinoInterface*>(whitelabel::Casino().GetCasinoInterface()), nullptr);
    EXPECT_EQ(whitelabel::Casino().getHUD(), App().getGeneralGameHUD());
    EXPECT_EQ(static_cast<whitelabel::WLUtility*>(sunnyCove::SunnyCoveUtils::GetInstance()),
              whitelabel::WLUtility::GetInstance());
    ASSERT_TRUE(RunUntilScreen("main_lobby"));

    App().HandleMainLobbyButton("BingoButton");
    Play("wait popup UnavailablePopup");
    // Time for a wrongly started change of screen to show itself.
    Frames(60);
    EXPECT_EQ(Game().getCurrentScreen(), "main_lobby");
    Play("dismiss");

    App().HandleMainLobbyButton("SlotsButton");
    EXPECT_TRUE(RunUntilScreen("slots_lobby"));
}

using SCCLoadSpinnerTest = test::AppGameTest;

TEST_F(SCCLoadSpinnerTest, OneSpinnerStandsOnTheOverlayFromAShowUntilAHide) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    velisto::VLSOverlayScreen& overlay = *velisto::Overlay();
    // Counts only visible spinners that are direct children of the overlay.
    const auto spinners = [&overlay] {
        std::vector<SpinLoaderWidgetView*> shown;
        for (velisto::VLSDrawable* child : overlay.getChildren()) {
            auto* spinner = dynamic_cast<SpinLoaderWidgetView*>(child);
            if (spinner && spinner->GetVisibility()) shown.push_back(spinner);
        }
        return shown;
    };
    Java().ForgetCalls();

    App().ShowLoadSpinner("Collect");
    // Shows are not counted: one hide, under the second name, ends both.
    App().ShowLoadSpinner("Refresh");
    Frames(2);
    ASSERT_EQ(spinners().size(), 1u);
    EXPECT_EQ(overlay.GetUpdatable("LoadingSpinner"), spinners().front());
    EXPECT_TRUE(Java().CallsTo("ShowLoader").empty());

    App().HideLoadSpinner("Refresh");
    Frames(2);
    EXPECT_TRUE(spinners().empty());
    EXPECT_EQ(overlay.GetUpdatable("LoadingSpinner"), nullptr);

    // Asked again in the frame of a hide, the spinner is seen.
    App().ShowLoadSpinner("Collect");
    Frames(1);
    App().HideLoadSpinner("Collect");
    App().ShowLoadSpinner("Refresh");
    Frames(2);
    EXPECT_EQ(spinners().size(), 1u);
    App().HideLoadSpinner("Refresh");
    Frames(2);
    EXPECT_TRUE(spinners().empty());
}

} // namespace
