/*
 * Runs the free coins offers in the real app against the development server, from the tile in a
 * carousel to the reward paid. CarouselHost builds the tiles, the widgets manager hands the login
 * tile back by its reward key, and Linked plays the server's part of a finished login, which makes
 * the tile ask for its reward. Tests compare the balance the app shows with the one the server
 * holds, and count reward requests to prove that nothing is paid twice. Script steps given to Play
 * run in order, so each one waits for the popup or save that the next relies on.
 */
#include "data/player/SunnyUserData.h"
#include "features/gifting/GetFreeCoinsPopup.h"
#include "features/gifting/GetFreeCoinsWidgetController.h"
#include "features/gifting/GetFreeCoinsWidgetView.h"
#include "features/social/FacebookSyncRewardPopup.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "server/DevServer.h"
#include "server/Identities.h"
#include "server/Json.h"
#include "server/World.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/QueuedEvents.h"
#include "tests/support/ReportedErrors.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWWidgetsManager.h"

using velisto::FreeCoinsWidgetType;
using velisto::GetFreeCoinsWidgetController;

namespace {

// The server method that pays a reward; tests count its requests and make it fail by this name.
constexpr char kReward[] = "InGamePurchase.updateReward";
/// The login offer of the packaged sheet, which the server pays as it is shown.
constexpr std::int64_t kEmailReward = 25000;

TEST(FreeCoinsWorth, IsTheStoresPriceOrTheConfiguredDollarsPaddedToTwoDigits) {
    velisto::GetFreeCoinsWidgetModel model;
    // Padding puts a zero before a text shorter than two characters, so 5 becomes 05 and 0 becomes
    // 00, while 4.99 and 12.5 are long enough and stay as they are.
    for (const auto& [worth, text] :
         std::vector<std::pair<float, std::string>>{{4.99f, "$4.99"}, {5.0f, "$05"}, {0.0f, "$00"}, {12.5f, "$12.5"}}) {
        model.dollarWorth = worth;
        EXPECT_EQ(velisto::GetFreeCoinsWidgetView::WorthText(model), text) << worth;
    }
}

/// A popup that hosts the two tiles of the sale popup's carousel, as the sale popup does.
class CarouselHost : public tarnwick::TWPopupScreen {
public:
    void LoadContent() override {
        TWPopupScreen::LoadContent();
        const EngineArray* rows = tree::Array(whitelabel::GameData().getSheetData("freeCoinsConfig"));
        // The second kind is worked out from the first, so the two calls must keep this order;
        // that is how the carousel avoids offering the same tile twice.
        const FreeCoinsWidgetType first = GetFreeCoinsWidgetController::GetWidgetTypeToCarousel();
        for (const auto& [x, kind] :
             {std::pair{130, first}, std::pair{290, GetFreeCoinsWidgetController::GetWidgetTypeToCarousel2(first)}}) {
            GetFreeCoinsWidgetController* controller = GetFreeCoinsWidgetController::CreateAndAddFreeCoinsWidget(
                this, x, 100, GetFreeCoinsWidgetController::FREE_COINS_WIDGET_FONT_CONFIG_FILE, rows, "sales_popup",
                kind);
            // There is no controller when the sheet has no row for the kind. The host then simply
            // has fewer tiles, so a test must check the size before it indexes the list.
            if (!controller) continue;
            AddToInteractiveList(controller->GetView());
            // Held weakly, so the host does not keep a tile alive; that is why Update checks the
            // controller and its view in every frame.
            controllers.emplace_back(controller);
        }
    }
    void Update(std::int64_t) override {
        for (const auto& controller : controllers) {
            if (controller && controller->GetView()) controller->GetView()->UpdateWidgets();
        }
    }
    // The widgets manager is shared and outlasts this popup, so the host takes its tiles out of
    // it. SocialTile looks there by key and should find the tile of the carousel that is open now.
    void UnloadContent() override {
        TWPopupScreen::UnloadContent();
        for (const auto& controller : controllers)
            velisto::TWWidgetsManager::GetInstance()->RemoveController(controller.Get());
    }

    std::vector<Weak<GetFreeCoinsWidgetController>> controllers;
};

class FreeCoinsTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test starts outside the
        // lobby.
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss\nwait saved");
    }

    // The caller keeps the returned reference while it reads the controllers. The 30 frames give
    // the popup time to settle before a script taps it.
    Ref<CarouselHost> OpenCarousel() {
        auto host = MakeRef<CarouselHost>();
        tarnwick::TWPopupManager::GetInstance()->AddPopup(host.Get(), false);
        Play("wait popup CarouselHost|none\nwait frames 30");
        return host;
    }

    // Null when no such tile is registered. It is looked up afresh on each call, so callers need
    // not hold a pointer across frames in which the tile may go.
    static GetFreeCoinsWidgetController* SocialTile() {
        return velisto::TWWidgetsManager::GetController<GetFreeCoinsWidgetController>("EMAIL_RWRD");
    }

    /// What the player service tells the tile once the login is linked.
    /// As when the server has linked the player's social account and answered so.
    void Linked(GetFreeCoinsWidgetController& tile) {
        // The login is stored before the tile hears of it, because the tile reacts by asking the
        // server for the reward, and by then the server must know the player as linked.
        Server().WithWorld([](server::World& world) {
            world.store.Put(server::kLogins, "facebook:fb1",
                            server::MakeObject({{"blob_id", whitelabel::PlayerKey()}}));
        });
        // The answer is handed straight to the tile, without a real sign-on; a status of 1 inside
        // data stands for a login that was linked.
        tile.UpdateUIAfterFetchingData("CustomUpdateSocialLogin", true,
                                       tree::MakeDictionary({{"data", tree::MakeDictionary({{"status", 1}})}}));
    }

    std::int64_t ServerCoins() { return Server().GetCoins(whitelabel::PlayerKey()); }
};

TEST_F(FreeCoinsTest, ANewPlayerSeesTheLoginOfferFirstAndItsLinkPaysOnceThroughTheRewardPopup) {
    Ref<CarouselHost> host = OpenCarousel();
    ASSERT_EQ(host->controllers.size(), 2U);
    EXPECT_EQ(host->controllers[0]->getKind(), FreeCoinsWidgetType::SocialLoginConnectWidget);
    EXPECT_EQ(host->controllers[1]->getKind(), FreeCoinsWidgetType::ClubGConnectWidget);
    Shot("free-coins-carousel");

    // Taken from the server before the link, as the reward is granted some time before the player
    // taps to collect it.
    const std::int64_t before = ServerCoins();
    // The connect button (at its place on the 1136 x 640 frame) opens the sign-on popup with the offer's amount.
    Play("tap 410 397\nwait frames 10");
    // The amount is passed on as display text with its thousands separator, not as a number.
    EXPECT_EQ(whitelabel::PlayerService().getRewardValue(), "25,000");
    // The sign-on popup, where there is one, is left without linking.
    if (tarnwick::TWPopupManager::GetInstance()->GetPopupQueueSize() > 1) Play("back\nwait popup CarouselHost");
    Linked(*SocialTile());
    // The status is set as soon as the answer is handled, before the reward request has been seen
    // on the server.
    EXPECT_TRUE(sunnyCove::SunnyUserData::GetInstance()->GetSSORewardedStatus());
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kReward) == 1; }));
    EXPECT_NE(Server().GetRequests(kReward)[0].body.find("\"EMAIL_RWRD\""), std::string::npos);
    // The reward popup follows a second after the grant.
    ASSERT_TRUE(RunUntil([&] { return SocialTile() && SocialTile()->getRewardPopup(); }));
    Play("wait popup TWGenericPopup\nwait ready CollectCoinFly");
    Shot("free-coins-reward");
    Play("tap CollectCoinFly\nwait popup none\nwait saved");
    // Both balances are compared after the collect and the save: the server has paid 25000 once,
    // and the app has not added the same coins a second time on its own.
    EXPECT_EQ(ServerCoins(), before + kEmailReward);
    EXPECT_EQ(whitelabel::Casino().GetPrimaryCurrency(), ServerCoins());
    // Still one request, so tapping the flying coins shows the reward and does not ask for it
    // again.
    EXPECT_EQ(Server().CountRequests(kReward), 1);

    // The next carousel puts the club's offer first, and the login offer shows as claimed.
    Ref<CarouselHost> again = OpenCarousel();
    ASSERT_EQ(again->controllers.size(), 2U);
    EXPECT_EQ(again->controllers[0]->getKind(), FreeCoinsWidgetType::ClubGConnectWidget);
    EXPECT_EQ(again->controllers[1]->getKind(), FreeCoinsWidgetType::SocialLoginConnectWidget);
    Shot("free-coins-carousel-claimed");
    Play("back\nwait popup none");
}

TEST_F(FreeCoinsTest, ARewardThatFailsThreeTimesIsReportedOnceAndShowsNoPopup) {
    test::ReportedErrors errors;
    Ref<CarouselHost> host = OpenCarousel();
    // The fault is in place before Linked, so the very first reward request already fails.
    Server().AddFault(server::Fault::Fail, kReward, server::DevServer::kAlways);
    Linked(*SocialTile());
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kReward) >= 3; }));
    // The wait above ends at the third request; these frames would let a fourth one show, and the
    // count must stay at exactly three.
    Play("wait frames 120");
    EXPECT_EQ(Server().CountRequests(kReward), 3);
    int reported = 0;
    // Each comparison adds 0 or 1. Three failed requests must lead to one report, not to three.
    for (const auto& report : errors.Take()) reported += report.title == "OOCError";
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(SocialTile()->getRewardPopup(), nullptr);
    // The carousel is still the popup in front, so the failure has neither closed it nor put
    // anything over it.
    Play("expect popup CarouselHost\nback\nwait popup none");
}

TEST_F(FreeCoinsTest, TheOffersOfNoRewardKeyBuildNoTileAndAnUnknownRowBuildsNone) {
    auto popup = MakeRef<tarnwick::GetFreeCoinsPopup>("free_coins");
    tarnwick::TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
    Play("wait popup GetFreeCoinsPopup\nwait frames 30");
    // This popup builds its tiles from its own offers, and none of them registers under the login
    // reward's key.
    EXPECT_EQ(SocialTile(), nullptr);
    Shot("free-coins-popup");
    Play("tap CloseBtn\nwait popup none");
    // A guest is invited to connect, with the login reward.
    Play("open popup FB_CONNECT\nwait popup FbConnectPopup\nwait ready ConnectBtn");
    Shot("social-connect");
    Play("tap CloseBtnMediumBg\nwait popup none");

    // The host reads the sheet while it loads, so the sheet has to be replaced before the carousel
    // opens.
    SetSheet("freeCoinsConfig", R"([{"type": "EMAIL_RWRD", "rewardValue": 25000}])");
    Ref<CarouselHost> host = OpenCarousel();
    ASSERT_EQ(host->controllers.size(), 1U) << "no club row, no club tile";
    EXPECT_EQ(host->controllers[0]->getKind(), FreeCoinsWidgetType::SocialLoginConnectWidget);
    Play("back\nwait popup none");
}

TEST_F(FreeCoinsTest, ASocialSignInStartReportsTheTapAndThePlayersActionWithTheBalances) {
    Ref<CarouselHost> host = OpenCarousel();
    // Queueing starts before the sign-in, so that its events can be read back afterwards.
    test::QueueAnalyticsEvents();
    // The outcome of the login is chosen beforehand; the events are due for the start of a
    // sign-in, even one that the player then cancels.
    Play("login cancel");
    SocialTile()->DoFBSignIn();
    Frames(5);
    // The expected screen and balances are read from the running game, so the test holds for
    // whatever the new player starts with.
    const std::string screen = SocialTile()->getAnalyticsScreen();
    const std::string coins = std::to_string(whitelabel::Casino().GetPrimaryCurrency());
    const std::string xp = std::to_string(whitelabel::Casino().GetXP());
    std::vector<Json::Value> actions;
    int taps = 0;
    for (const Json::Value& event : test::QueuedEventRecords()) {
        // Other events may be in the queue as well. One tap gives two records, one for the
        // interface and one for the player's action, and each kind must occur once.
        if (event["category"] == "player_action" && event["action"] == "fb_connect") actions.push_back(event);
        if (event["category"] == "gui" && event["opt_label"] == "fb_connect") ++taps;
    }
    EXPECT_EQ(taps, 1);
    ASSERT_EQ(actions.size(), 1U);
    EXPECT_EQ(actions[0]["opt_label"], "click");
    EXPECT_EQ(actions[0]["opt_value1"], "open_from_" + screen);
    EXPECT_EQ(actions[0]["opt_value2"], "");
    EXPECT_EQ(actions[0]["coins"], coins);
    EXPECT_EQ(actions[0]["xp"], xp);
    Play("back\nwait popup none");
}

TEST_F(FreeCoinsTest, TheLoginRewardPopupPaysOnceWhateverClosesIt) {
    const std::int64_t before = whitelabel::Casino().GetPrimaryCurrency();
    Play("open popup FacebookLoginRewardPopup\nwait popup FacebookSyncRewardPopup\nwait ready Collect");
    Shot("login-reward");
    // The second back comes while the popup may still be closing, which is where a reward could be
    // paid twice.
    Play("back\nback\nwait popup none\nwait saved");
    const std::int64_t paid = whitelabel::Casino().GetPrimaryCurrency() - before;
    EXPECT_EQ(paid, 25000) << "the login row of the incentives";
    EXPECT_TRUE(sunnyCove::SunnyUserData::GetInstance()->GetSSORewardedStatus());

    // With both rewards given the back key does nothing, and a close request closes without paying.
    sunnyCove::SunnyUserData::GetInstance()->UpdateFBRewardedStatus();
    // Created with the full 25000 on purpose: if closing paid anything, the last comparison would
    // be off by that amount.
    auto popup = sunnyCove::FacebookSyncRewardPopup::Create(25000);
    tarnwick::TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
    // After 30 frames the popup must still be there, so the back key was ignored and not merely
    // slow to act.
    Play("wait popup FacebookSyncRewardPopup\nwait ready Collect\nback\nwait frames 30\nexpect popup "
         "FacebookSyncRewardPopup");
    popup->ClosePopUp();
    Play("wait popup none");
    EXPECT_EQ(whitelabel::Casino().GetPrimaryCurrency() - before, paid);
}

} // namespace
