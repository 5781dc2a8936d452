#include "casino/WLUtility.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "core/popups/UnavailablePopup.h"
#include "games/web/SCCCasinoInterface.h"
#include "server/DevServer.h"
#include "server/World.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"

using namespace tarnwick;

namespace {

/// The remote settings switch the bingo and trivia lobbies off.
class SCCLobbySwitchTest : public test::AppGameTest {
protected:
    void SetUp() override {
        Server().WithWorld([](server::World& world) {
            Json::Value& enabled = world.data.Sheets()["mobileDefaults"][0]["enabledMachines"];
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
        const int before = PopupsAsked();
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
    Frames(60);
    EXPECT_EQ(Game().getCurrentScreen(), "main_lobby");
    Play("dismiss");

    App().HandleMainLobbyButton("SlotsButton");
    EXPECT_TRUE(RunUntilScreen("slots_lobby"));
}

} // namespace
