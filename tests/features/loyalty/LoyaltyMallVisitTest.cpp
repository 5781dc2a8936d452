#include "features/loyalty/LoyaltyMallHUDWidget.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"
#include "foundation/Settings.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "tests/support/UtilityTest.h"

namespace {

class LoyaltyMallVisitTest : public test::UtilityTest {
protected:
    static constexpr const char* kOrder = "Loyaltymall.createOrder";

    void SetUp() override {
        UtilityTest::SetUp();
        Server().WithWorld([](server::World& world) {
            server::PlayerRecord player(world, kPlayerKey);
            player.Add("rewardPoints", 1200);
            player.Save();
        });
        whitelabel::PlayerService().GetVIPRewardPoints(false, nullptr);
        ASSERT_TRUE(RunUntil([] { return whitelabel::PlayerService().getLoyaltyMallPointsValue() == 1200; }));
    }

    std::int64_t ServerPoints() {
        std::int64_t points = 0;
        Server().WithWorld(
            [&](server::World& world) { points = server::PlayerRecord(world, kPlayerKey).Number("rewardPoints"); });
        return points;
    }
};

TEST_F(LoyaltyMallVisitTest, ASignedOrderIsPaidOnceAndThePageIsToldItsPoints) {
    const auto screen = MakeRef<tarnwick::LoyaltyMallWebViewScreen>(tarnwick::LoyaltyMallHUDWidget::LaunchUrl(),
                                                                    "Logo.jpg", false, true);
    screen->LoadContent();
    Play("wait page.shown true\n"
         R"(page send {"event":"loyaltymall_machine_data_request","userID":"player1","machineID":"LoyaltyMall"})"
         "\nwait page.got set_machine_data");
    const std::string key = velisto::GetSettings().socialAppSecret;
    Play(R"(page send {"event":"machine_event","name":"redeemCoins","param1":"coins_50k","param2":"500","param3":")" +
         key + R"(","param4":""})");
    ASSERT_TRUE(RunUntil([this] { return Server().CountRequests(kOrder) == 1 && ServerPoints() == 700; }));
    Play("wait page.got post_message\npage replay\nwait frames 30\nexpect error Timestamp Error TWHTML5");
    EXPECT_EQ(Server().CountRequests(kOrder), 1);
    EXPECT_EQ(ServerPoints(), 700);
    screen->UnloadContent();
}

// The page covers the screen: the side menu's tab stays off it while popups come and go above it, and comes back when
// the page goes, whichever way the player left it.
TEST_F(LoyaltyMallVisitTest, TheSideMenuStaysOffThePageWhilePopupsComeAndGoAndReturnsAfterIt) {
    tarnwick::TWGame& game = *tarnwick::TWGame::GetInstance();
    tarnwick::TWSideMenuManager& menu = *tarnwick::TWGame::GetSideMenuManager();
    menu.InitialiseSideMenu({velisto::SideMenuDailyChallenge, velisto::SideMenuTournament});
    menu.CreateSideMenu(false, true);
    ASSERT_EQ(menu.GetSideMenuState(), tarnwick::SideMenuClosed);

    const auto screen = MakeRef<tarnwick::LoyaltyMallWebViewScreen>(tarnwick::LoyaltyMallHUDWidget::LaunchUrl(),
                                                                    "Logo.jpg", false, true);
    screen->LoadContent();
    Play("wait page.shown true");
    EXPECT_EQ(menu.GetSideMenuState(), tarnwick::SideMenuHidden);
    game.NotifyTWPopupOpened();
    game.NotifyTWPopupClosed();
    EXPECT_EQ(menu.GetSideMenuState(), tarnwick::SideMenuHidden);

    screen->UnloadContent();
    EXPECT_EQ(menu.GetSideMenuState(), tarnwick::SideMenuClosed);
    EXPECT_FALSE(tarnwick::TWGame::GetTWGameDelegate()->getIsLoyaltymallActive());
    game.NotifyTWPopupOpened();
    game.NotifyTWPopupClosed();
    EXPECT_EQ(menu.GetSideMenuState(), tarnwick::SideMenuClosed);
}

} // namespace
