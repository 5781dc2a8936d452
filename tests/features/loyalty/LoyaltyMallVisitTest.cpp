#include "casino/CasinoAccess.h"
#include "data/player/TWUserDataManager.h"
#include "display/screens/DisplayInspector.h"
#include "display/text/TWBMFontLabel.h"
#include "features/loyalty/LoyaltyMallHUDWidget.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"
#include "foundation/Settings.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "server/Store.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/HostTest.h"
#include "tests/support/UtilityTest.h"

#include <set>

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

/// The real app, its daily wheel collected, with points held for the player.
class LoyaltyMallReturnTest : public test::HostTest {
protected:
    void SetUp() override {
        Host().Launch();
        Play("wait screen main_lobby\ndismiss\nwait saved\nopen screen DailyBonus\nwait frames 1020\ntap CollectBtn\n"
             "wait screen main_lobby\ndismiss");
        Server().WithWorld([](server::World& world) {
            server::PlayerRecord player(world, world.store.Keys(server::kPlayers).back());
            player.SetNumber("rewardPoints", 50);
            player.Save();
        });
        whitelabel::PlayerService().GetVIPRewardPoints(false, nullptr);
        ASSERT_TRUE(RunUntil([] { return whitelabel::PlayerService().getLoyaltyMallPointsValue() == 50; }));
    }

    static std::optional<std::string> PointsShown() {
        const auto object = velisto::DisplayInspector::Find("PointsLabel");
        const auto* label = object ? dynamic_cast<velisto::TWBMFontLabel*>(object->drawable) : nullptr;
        return label ? std::optional(label->GetText()) : std::nullopt;
    }
};

// The lobby that the mall's page leaves for is made afresh: its bag shows the points held from the label's first frame,
// while the lobby still fades in, not 0 until the lobby's first update.
TEST_F(LoyaltyMallReturnTest, ThePointsBagShowsThePointsHeldFromItsFirstFrameBack) {
    // A first tap plays the mall's unlock, whose invitation leads on into the mall.
    Play("wait ready LoyaltyMallBtn\ntap LoyaltyMallBtn\nwait screen TakeMeToTheMall\nwait ready TakeMeBtn\ntap "
         "TakeMeBtn\n"
         "wait screen LoyaltyMallWebViewScreen\nwait page.shown true\n"
         R"(page send {"event":"machine_event","name":"exit_loyaltymall"})");
    std::set<std::string> shown;
    int framesShown = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (const std::optional<std::string> points = PointsShown()) {
            shown.insert(*points);
            ++framesShown;
        }
        return framesShown == 90;
    }));
    EXPECT_EQ(shown, std::set<std::string>{"50"});
}

/// The app in the mall, with points held for an order whose reply goes wrong in one way.
class MallOrderTest : public test::AppGameTest {
protected:
    static constexpr const char* kOrder = "Loyaltymall.createOrder";

    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss\nwait saved");
        Server().WithWorld([](server::World& world) {
            server::PlayerRecord player(world, whitelabel::PlayerKey());
            player.SetNumber("rewardPoints", 1200);
            player.Save();
        });
        whitelabel::PlayerService().GetVIPRewardPoints(false, nullptr);
        ASSERT_TRUE(RunUntil([] { return whitelabel::PlayerService().getLoyaltyMallPointsValue() == 1200; }));
    }

    std::int64_t ServerFigure(const char* name) {
        std::int64_t figure = 0;
        Server().WithWorld(
            [&](server::World& world) { figure = server::PlayerRecord(world, whitelabel::PlayerKey()).Number(name); });
        return figure;
    }

    Ref<tarnwick::LoyaltyMallWebViewScreen> OpenTheMall() {
        auto screen = MakeRef<tarnwick::LoyaltyMallWebViewScreen>(tarnwick::LoyaltyMallHUDWidget::LaunchUrl(),
                                                                  "Logo.jpg", false, true);
        screen->LoadContent();
        Play("wait page.shown true\n"
             R"(page send {"event":"loyaltymall_machine_data_request","userID":"player1","machineID":"LoyaltyMall"})"
             "\nwait page.got set_machine_data");
        return screen;
    }

    /// The page's REDEEM of a product at its price in points.
    static std::string Redeem(const std::string& product, const std::string& points) {
        return R"(page send {"event":"machine_event","name":"redeemCoins","param1":")" + product + R"(","param2":")" +
               points + R"(","param3":")" + velisto::GetSettings().socialAppSecret + R"(","param4":""})";
    }

    /// The text of the notice on show, or nothing.
    static std::string ToldText() {
        const auto object = velisto::DisplayInspector::Find("DisplayText");
        const auto* label = object ? dynamic_cast<velisto::TWBMFontLabel*>(object->drawable) : nullptr;
        return label && object->shown ? label->GetText() : "";
    }

    /// Waits for the notice whose text begins so, and taps its Ok.
    void CloseTold(const std::string& beginning) {
        ASSERT_TRUE(RunUntil([&] { return ToldText().starts_with(beginning); })) << ToldText();
        Play("wait ready Ok\ntap Ok");
    }
};

class LostMallOrderTest : public MallOrderTest, public testing::WithParamInterface<server::Fault> {};

// The beginnings of what the player is told of an order whose reply never came.
constexpr const char* kOrderWaits = "Your order is on its way.";
constexpr const char* kOrderPlaced = "Your order went through!";
constexpr const char* kOrderNotPlaced = "Your order was not placed.";

// Whatever became of the reply, the order is paid once, the page hears of its points and the player is told once.
TEST_P(LostMallOrderTest, AnOrderIsToldOnceWhateverItsReply) {
    const auto screen = OpenTheMall();
    const std::int64_t coins = ServerFigure("coins");
    Server().AddFault(GetParam(), kOrder);
    const std::string redeem = Redeem("coins_50k", "500");
    Play(redeem);
    ASSERT_TRUE(RunUntil([this] { return Server().CountRequests(kOrder) == 1; }));
    Frames(10);
    // The page offers the product again until it hears: a tap meanwhile places no second order, and is told to wait.
    Play(redeem);
    CloseTold(kOrderWaits);
    Play("wait popup GenericReward\nwait page.got post_message\ndismiss\nwait frames 300 never popup GenericReward\n"
         "wait saved");
    EXPECT_EQ(ServerFigure("rewardPoints"), 700);
    EXPECT_EQ(ServerFigure("coins"), coins + 50'000);
    EXPECT_EQ(whitelabel::Casino().GetPrimaryCurrency(), ServerFigure("coins"));
    screen->UnloadContent();
    EXPECT_TRUE(RunUntil([] { return whitelabel::PlayerService().getLoyaltyMallPointsValue() == 700; }));
}

/// An order whose every send goes wrong in one way, and whether the server booked it all the same; with
/// `pointsFail`, the points that tell its outcome cannot be fetched either until calls get through again.
struct LastingOrderFault {
    server::Fault fault;
    bool booked;
    bool pointsFail;
    const char* name;
};

class OrderInDoubtTest : public MallOrderTest, public testing::WithParamInterface<LastingOrderFault> {
protected:
    const LastingOrderFault& Row() const { return GetParam(); }
};

// Sent again a bounded number of times with a growing wait, never for ever; meanwhile a REDEEM of another product is
// told to wait and sends nothing. The points that the server holds, fetched once calls get through, then tell the
// player whether the order was placed, once, and the balance on show is the server's.
TEST_P(OrderInDoubtTest, AnOrderWhoseRepliesAllGoWrongIsAskedAfterAFewTimesAndToldFromThePoints) {
    const auto screen = OpenTheMall();
    const std::int64_t coins = ServerFigure("coins");
    Server().AddFault(Row().fault, kOrder, server::DevServer::kAlways);
    if (Row().pointsFail) Server().AddFault(server::Fault::Fail, "User.getRewardPoints", server::DevServer::kAlways);
    Play(Redeem("coins_50k", "500"));
    ASSERT_TRUE(RunUntil([this] { return Server().CountRequests(kOrder) == 1; }));
    Play(Redeem("coins_250k", "2000"));
    CloseTold(kOrderWaits);
    const char* told = Row().booked ? kOrderPlaced : kOrderNotPlaced;
    // The first send and four more, over half a minute.
    const int fetches = Server().CountRequests("User.getRewardPoints");
    ASSERT_TRUE(RunUntil([this] { return Server().CountRequests(kOrder) == 5; }));
    if (Row().pointsFail) {
        ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("User.getRewardPoints") > fetches; }));
        Frames(1200);
        EXPECT_EQ(ToldText(), "");
        Server().ClearFaults();
    }
    CloseTold(told);
    // Told once: a second telling would stand on screen.
    Play("wait popup none\nwait frames 3600\nexpect popup none\nwait saved\nexpect server.coins coins");
    // Each of the first product.
    const auto orders = Server().GetRequests(kOrder);
    EXPECT_EQ(orders.size(), 5U);
    for (const auto& order : orders) EXPECT_THAT(order.body, testing::HasSubstr("coins_50k"));
    EXPECT_FALSE(whitelabel::PlayerService().IsMallOrderInDoubt());
    EXPECT_EQ(ServerFigure("rewardPoints"), Row().booked ? 700 : 1200);
    EXPECT_EQ(ServerFigure("coins"), coins + (Row().booked ? 50'000 : 0));
    EXPECT_EQ(whitelabel::Casino().GetPrimaryCurrency(), ServerFigure("coins"));
    screen->UnloadContent();
}

INSTANTIATE_TEST_SUITE_P(Lasting, OrderInDoubtTest,
                         testing::Values(LastingOrderFault{server::Fault::Fail, false, false, "Fail"},
                                         LastingOrderFault{server::Fault::Lose, true, false, "Lose"},
                                         LastingOrderFault{server::Fault::Corrupt, true, false, "Corrupt"},
                                         LastingOrderFault{server::Fault::Lose, true, true, "LoseThenPointsFail"},
                                         LastingOrderFault{server::Fault::Fail, false, true, "FailThenPointsFail"}),
                         [](const testing::TestParamInfo<LastingOrderFault>& info) { return info.param.name; });

std::string FaultName(const testing::TestParamInfo<server::Fault>& info) {
    static const char* const kNames[] = {"Fail", "Lose", "Corrupt", "Delay"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Replies, LostMallOrderTest,
                         testing::Values(server::Fault::Fail, server::Fault::Lose, server::Fault::Corrupt,
                                         server::Fault::Delay),
                         FaultName);

} // namespace
