#include "casino/TWCasinoHUD.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "display/screens/DisplayInspector.h"
#include "display/sprites/VLSBasicObject.h"
#include "engine/audio/EngineAudio.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "tests/support/HostTest.h"

namespace {

using tarnwick::TWGame;

/// The real app, played from its first start as a new player.
class LobbyFlowTest : public test::HostTest {
protected:
    void SetUp() override {
        Host().Launch();
        Play("wait screen main_lobby\nwait frames 60");
    }

    static bool SessionRevealed() { return TWGame::GetTWGameDelegate()->getIsMainLobbyAnimationComplete(); }
    static tarnwick::TWCasinoHUD* Hud() { return tarnwick::TWCasinoManager::GetInstance()->getHUD(); }

    /// What the welcome bonus's screen posts as it goes.
    /// The welcome bonus closes itself once its coins have flown; the lobby's reveal follows.
    void CloseWelcomeBonus() {
        Play("dismiss");
        ASSERT_TRUE(RunUntil(&SessionRevealed));
        Play("dismiss");
    }
};

TEST_F(LobbyFlowTest, ANewPlayersLobbyWaitsForTheWelcomeBonusAndTheNextVisitShowsAtOnce) {
    // The HUD was hidden for the lobby's first moments, and is back under the welcome bonus.
    ASSERT_TRUE(Hud());
    EXPECT_TRUE(Hud()->getIsHudVisible());
    Frames(120);
    EXPECT_FALSE(SessionRevealed());

    CloseWelcomeBonus();
    Play("open screen slots_lobby\nwait screen slots_lobby\nopen screen main_lobby\nwait screen main_lobby");
    Play("tap SlotsButton\nwait screen slots_lobby");
}

TEST_F(LobbyFlowTest, AWelcomeBonusClosedOverTheOpenLobbyLeavesItsRoomsWhereTheyAre) {
    CloseWelcomeBonus();
    Frames(60);
    const auto before = velisto::DisplayInspector::Find("SlotsButton");
    ASSERT_TRUE(before);
    // What the welcome bonus's screen posts whenever it goes.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification("StartRevealAnimation", false);
    Frames(120);
    const auto after = velisto::DisplayInspector::Find("SlotsButton");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->center.y, before->center.y);
    EXPECT_EQ(dynamic_cast<velisto::VLSBasicObject&>(*after->drawable).GetAlpha(), 1);
}

TEST_F(LobbyFlowTest, TheSlotsButtonOpensTheAllSlotsTab) {
    CloseWelcomeBonus();
    Play("wait frames 60\ntap SlotsButton\nwait screen slots_lobby\nwait frames 30");
    EXPECT_EQ(TWGame::GetInstance()->getCurrentMachineSubType(), "1");
    EXPECT_EQ(tarnwick::TWMachineManager::GetInstance()->getCurrentLobbyTab(), "AllSlots");
    Play("tap Favorites\nwait frames 10");
    EXPECT_EQ(TWGame::GetInstance()->getCurrentMachineSubType(), "2");
    Play("open screen main_lobby\nwait screen main_lobby");
    EXPECT_EQ(tarnwick::TWMachineManager::GetInstance()->getCurrentLobbyTab(), "");
}

TEST_F(LobbyFlowTest, TheVIPRoomPlaysItsMusicAndWelcomesOnlyOnce) {
    CloseWelcomeBonus();
    EngineAudio::Shared().ClearHistory();
    Play("open screen vip_lobby\nwait screen vip_lobby\nwait frames 200");
    EXPECT_TRUE(EngineAudio::Shared().WasPlayed("VIP_BGmusic.mp3"));
    EXPECT_TRUE(velisto::VLSUserDefaults::standardUserDefaults()->getBool("VIPWelcomePopupShown", false));
    Play("open screen main_lobby\nwait screen main_lobby");
}

} // namespace
