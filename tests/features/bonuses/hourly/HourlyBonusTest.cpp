#include "display/screens/VLSScreenManager.h"
#include "display/text/VLSBMFontLabel.h"
#include "features/bonuses/hourly/HourlyBonusController.h"
#include "features/bonuses/hourly/HourlyBonusModel.h"
#include "features/bonuses/hourly/HourlyBonusView.h"
#include "server/DevServer.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWInteractiveScreen.h"
#include "ui/widgets/TWWidgetsManager.h"

using namespace velisto;
using server::Fault;

namespace {

constexpr char kStatusMethod[] = "User.getHourlyBonusStatus";

/// The casino's side of the widget.
class Casino : public HourlyBonusControllerDelegate {
public:
    void OnHBCollectButtonClick(EnginePoint from) override { collectedFrom.push_back(from); }
    void OnHBTimerFinish() override { ++timerFinishes; }
    void HBWatchAD() override { ++adRequests; }
    void HBTakeSurvey() override {}

    std::vector<EnginePoint> collectedFrom;
    int timerFinishes = 0;
    int adRequests = 0;
};

/// A strip at the bottom of the lobby that runs the widget's updates, as the lobby's HUD does.
class Strip : public tarnwick::TWInteractiveScreen {
public:
    void LoadContent() override { RevealScreen(); }
    void Update(std::int64_t milliseconds) override {
        TWInteractiveScreen::Update(milliseconds);
        if (widget) widget->UpdateWidgets();
    }

    Weak<HourlyBonusView> widget;
};

class HourlyBonusTest : public test::UtilityTest {
protected:
    void SetUp() override {
        UtilityTest::SetUp();
        // The countdown shows whole seconds, and the loading may have left the clock anywhere in one: each test
        // starts as a second begins, so that its few frames stay within it.
        const std::int64_t second = ServerTime();
        ASSERT_TRUE(RunUntil([&] { return ServerTime() > second; }));
    }

    void Show(std::int64_t endTime, bool adAvailable = false, std::int64_t amount = 5000) {
        whitelabel::PlayerService().setHBEndTime(endTime);
        Owned<HourlyBonusView> view = HourlyBonusView::Create(
            "HourlyBonusWidget",
            std::make_unique<HourlyBonusModel>(amount, adAvailable, "HourlyBonusWidget_layout_widget", 1), &casino);
        view->SetOrigin(209, 4);
        strip->widget = strip->AddTouchableWidget(std::move(view));
        VLSScreenManager::GetInstance()->AddScreen(strip);
        Frames(2);
        requestsBefore = Server().CountRequests(kStatusMethod);
        for (const char* method : {"ShowCustomLoader", "HideCustomLoader"})
            loadersBefore[method] = static_cast<int>(Java().CallsTo(method).size());
    }

    HourlyBonusView& Widget() { return *strip->widget; }
    HBTimerView& Timer() { return *Widget().GetWidget<HBTimerView>("WatchADView"); }
    HBCollectRewardView& Collect() { return *Widget().GetWidget<HBCollectRewardView>("CollectRewardView"); }
    std::string Countdown() { return Timer().GetLayoutObjectByName<VLSBMFontLabel>("TimerLbl")->GetText(); }
    bool TimerFaceShown() {
        EXPECT_NE(Timer().GetVisibility(), Collect().GetVisibility());
        return Timer().GetVisibility();
    }
    int Loaders(const char* method) { return static_cast<int>(Java().CallsTo(method).size()) - loadersBefore[method]; }
    /// Since the widget came.
    int Requests() { return Server().CountRequests(kStatusMethod) - requestsBefore; }

    Casino casino;
    Ref<Strip> strip = MakeRef<Strip>();
    int requestsBefore = 0;
    std::map<std::string, int> loadersBefore;
};

TEST_F(HourlyBonusTest, ADueBonusIsCollectedOnceAndTheNextCountdownStartsAtTwoHours) {
    Show(ServerTime() - 1);
    EXPECT_FALSE(TimerFaceShown());
    EXPECT_EQ(Collect().GetLayoutObjectByName<TWBMFontLabel>("AmountLbl")->GetText(), "5,000");
    Shot("HourlyBonusDue");

    // The reply names this second, and comes within it.
    const std::int64_t second = ServerTime();
    ASSERT_TRUE(RunUntil([&] { return ServerTime() > second; }));
    Server().Answer(kStatusMethod, R"({"status": 200, "data": {"collectedTime": )" + std::to_string(ServerTime()) +
                                       R"(, "interval": 7200, "coinsAdded": 5000}})");
    Tap("CollectButton");
    ASSERT_TRUE(RunUntil([&] { return !casino.collectedFrom.empty(); }));
    Frames(1);
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(TimerFaceShown());
    EXPECT_EQ(Countdown(), "02:00:00");
    EXPECT_EQ(Loaders("ShowCustomLoader"), 1);
    EXPECT_EQ(Loaders("HideCustomLoader"), 1);
    const EnginePoint button = casino.collectedFrom.front();
    EXPECT_NEAR(button.x, 209 + 75, 1);
    EXPECT_NEAR(button.y, 4 + 25, 1);
    Shot("HourlyBonusCountdown");

    Frames(60);
    EXPECT_EQ(Countdown(), "01:59:59");
    EXPECT_EQ(casino.collectedFrom.size(), 1u);
    EXPECT_EQ(Requests(), 1);
}

TEST_F(HourlyBonusTest, ThreeFailuresGiveTheButtonBackAndTheNextTapStartsAgain) {
    Show(ServerTime() - 1);
    Server().AddFault(Fault::Fail, kStatusMethod, 3);
    Tap("CollectButton");
    ASSERT_TRUE(RunUntil([&] { return Loaders("HideCustomLoader") == 1; }));
    EXPECT_EQ(Requests(), 3);
    EXPECT_FALSE(TimerFaceShown());
    EXPECT_TRUE(casino.collectedFrom.empty());

    const std::int64_t coins = Server().GetCoins();
    Tap("CollectButton");
    ASSERT_TRUE(RunUntil([&] { return !casino.collectedFrom.empty(); }));
    EXPECT_EQ(Requests(), 4);
    EXPECT_EQ(Server().GetCoins(), coins + 5000);
    EXPECT_TRUE(TimerFaceShown());
    EXPECT_EQ(Loaders("ShowCustomLoader"), 2);
    // The record fetched after the failed tries holds the balance from before the bonus: it does not land after the
    // paid collect's own to take it back.
    Frames(60);
    EXPECT_EQ(whitelabel::Casino().GetPrimaryCurrency(), coins + 5000);
}

// The server pays the first collect and every answer is lost: the app never hears of the bonus, but the balance it
// holds, and shows, is the server's from its record.
TEST_F(HourlyBonusTest, ABonusPaidWhoseAnswersAreAllLostLeavesTheBalanceTheServers) {
    Show(ServerTime() - 1);
    const std::int64_t coins = Server().GetCoins();
    Server().AddFault(Fault::Lose, kStatusMethod, 3);
    Tap("CollectButton");
    ASSERT_TRUE(RunUntil([&] { return Loaders("HideCustomLoader") == 1; }));
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(Server().GetCoins(), coins + 5000) << "paid once";
    EXPECT_TRUE(RunUntil([&] { return whitelabel::Casino().GetPrimaryCurrency() == coins + 5000; }));
}

// The server pays the bonus of the level it holds. A level-up (level 2's 5,500 on the face, level 1's 5,000 on the
// server) whose save has not got through is saved before the collect: while the save cannot get through, the collect
// fails with nothing paid and the button back; once it can, the collect pays what the face shows.
TEST_F(HourlyBonusTest, ALevelUpNotYetSavedReachesTheServerBeforeTheCollectThatPaysIt) {
    constexpr char kDeltaSave[] = "User.setOffsetDataWithHashing";
    // Level 1 takes 250 XP.
    Record().ForceSetLocalXP(Record().GetXp() + 300);
    Server().AddFault(Fault::Fail, kDeltaSave, server::DevServer::kAlways);
    whitelabel::PlayerService().SaveOffsetUserData();
    ASSERT_TRUE(RunUntil([] { return !whitelabel::PlayerService().getOffsetServerCallInProgress(); }));
    ASSERT_FALSE(Record().GetOffsetTWUserDataDictionary()->IsEmpty());
    const std::int64_t coins = Server().GetCoins();
    Show(ServerTime() - 1, false, 5500);

    Tap("CollectButton");
    ASSERT_TRUE(RunUntil([&] { return Loaders("HideCustomLoader") == 1; }));
    EXPECT_EQ(Server().GetCoins(), coins);
    EXPECT_EQ(Requests(), 0) << "no collect goes out before the save";
    EXPECT_FALSE(TimerFaceShown());
    EXPECT_TRUE(casino.collectedFrom.empty());

    Server().ClearFaults();
    Tap("CollectButton");
    ASSERT_TRUE(RunUntil([&] { return !casino.collectedFrom.empty(); }));
    EXPECT_EQ(Server().GetCoins(), coins + 5500);
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(TimerFaceShown());
    EXPECT_TRUE(RunUntil([&] { return whitelabel::Casino().GetPrimaryCurrency() == coins + 5500; }));
}

TEST_F(HourlyBonusTest, TheCountdownEndsOnlyOnceItsEndHasPassed) {
    Show(ServerTime() + 2);
    EXPECT_TRUE(TimerFaceShown());
    EXPECT_EQ(Countdown(), "00:00:02");
    EXPECT_EQ(casino.timerFinishes, 0);
    Shot("HourlyBonusCounting");
    // Tapping the hidden button does nothing.
    Collect().HandleTouchAtX(2 * 75, 2 * 25);
    Collect().HandleTouchEndAtX(2 * 75, 2 * 25);
    Frames(2);
    EXPECT_EQ(Requests(), 0);

    ASSERT_TRUE(RunUntil([&] { return casino.timerFinishes > 0; }));
    EXPECT_EQ(casino.timerFinishes, 1);
    EXPECT_FALSE(TimerFaceShown());
    Frames(30);
    EXPECT_EQ(casino.timerFinishes, 1);
}

TEST_F(HourlyBonusTest, ARefreshPutsTheFaceRightAtTheNextUpdate) {
    Show(ServerTime() - 1);
    whitelabel::PlayerService().setHBEndTime(ServerTime() + 600);
    Widget().RefreshHourlyBonus(7000, false);
    Frames(2);
    EXPECT_TRUE(TimerFaceShown());
    EXPECT_EQ(Countdown(), "00:10:00");
    EXPECT_EQ(Collect().GetLayoutObjectByName<TWBMFontLabel>("AmountLbl")->GetText(), "7,000");

    const int finishes = casino.timerFinishes;
    whitelabel::PlayerService().setHBEndTime(ServerTime() - 1);
    Widget().RefreshHourlyBonus(7000, false);
    Frames(2);
    EXPECT_FALSE(TimerFaceShown());
    EXPECT_GT(casino.timerFinishes, finishes);
}

TEST_F(HourlyBonusTest, TheVideoOfferStandsInForTheCountdownUntilTheHudGivesItBack) {
    Show(ServerTime() + 3600, true);
    EXPECT_FALSE(Timer().GetLayoutObjectByName("TimerLbl")->IsVisible());
    EXPECT_TRUE(Timer().GetLayoutObjectByName("VideoButton")->IsVisible());
    Shot("HourlyBonusVideoOffer");
    Tap("VideoButton");
    Frames(2);
    EXPECT_EQ(casino.adRequests, 1);

    Widget().HandleWatchAdButton();
    Widget().SwitchTimerView(false);
    Frames(2);
    EXPECT_TRUE(Timer().GetLayoutObjectByName("TimerLbl")->IsVisible());
    EXPECT_FALSE(Timer().GetLayoutObjectByName("VideoButton")->IsVisible());
}

TEST(HourlyBonusTimeText, DaysHoursMinutesAndSeconds) {
    const std::pair<std::int64_t, const char*> rows[] = {
        {-5, "00:00:00"},   {0, "00:00:00"},     {9, "00:00:09"},           {59, "00:00:59"},
        {3600, "01:00:00"}, {18429, "05:07:09"}, {86399, "23:59:59"},       {86400, "1 DAY"},
        {172799, "1 DAY"},  {172800, "2 DAYS"},  {3 * 86400 + 5, "3 DAYS"},
    };
    for (const auto& [seconds, text] : rows) EXPECT_EQ(HBTimerView::FormatTimeForDisplay(seconds), text) << seconds;
}

} // namespace
