#include "casino/app/SCCGameDelegate.h"
#include "core/popups/UnavailablePopup.h"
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

TEST_F(SCCLobbySwitchTest, TheBingoButtonOpensNoLobby) {
    const std::string screen = Game().getCurrentScreen();
    App().HandleMainLobbyButton("BingoButton");
    Play("wait popup UnavailablePopup");
    EXPECT_EQ(Game().getCurrentScreen(), screen);
}

} // namespace
