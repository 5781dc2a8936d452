#include "data/config/SubscriptionSaleCalendarTileModel.h"
#include "display/screens/DisplayInspector.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/text/BitmapFontLabel.h"
#include "foundation/TreeReaders.h"
#include "host/java/InAppHelper.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/Registry.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSalesManager.h"
#include "store/subscriptions/SubscriptionCollectionWidgetView.h"
#include "store/subscriptions/SubscriptionSaleCollect.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "store/subscriptions/SubscriptionSaleVO.h"
#include "tests/store/subscriptions/SubscriptionTest.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/ReportedErrors.h"
#include "ui/widgets/TWButton.h"

#include <gmock/gmock.h>

using namespace tarnwick;

namespace {

using test::kCollect;
using test::kDaily;
using test::SubscriptionTest;

TEST(SubscriptionCalendar, AmountsAreShortenedWithoutDecimalsOrRounding) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},         {999, "999"},       {1000, "1K"}, {1999, "1K"},   {999999, "999K"},   {1000000, "1M"},
        {500000, "500K"}, {2500000000, "2B"}, {-5, "-5"},   {-1000, "-1K"}, {123456789, "123M"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(SubscriptionSaleCalendarTileModel::GetFormattedReward(amount), text) << amount;
    }
}

class SubscriptionScreensTest : public SubscriptionTest, public testing::WithParamInterface<host::FrameSize> {
protected:
    SubscriptionScreensTest() : SubscriptionTest(GetParam()) {
        size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
};

TEST_P(SubscriptionScreensTest, ASubscriptionBoughtInItsSaleLeadsToTheCalendarWhichPaysEachDayOnce) {
    const std::int64_t before = Coins();
    Subscribe();
    EXPECT_EQ(Server().CountRequests("InappPurchaseV2.validateSale"), 1);
    ASSERT_FALSE(Java().CallsTo("Finish").empty());
    EXPECT_FALSE(Java().CallsTo("Finish").back().Bool(1)) << "the store keeps a subscription: it is not consumed";
    EXPECT_EQ(Coins(), before) << "the purchase itself pays nothing";
    Play("wait ready CollectButton");
    Shot("subscription-" + size + "-success");
    Play("tap CollectButton\nwait popup SubscriptionSaleCalendarPopup");
    EXPECT_EQ(whitelabel::PlayerService().GetSubscriptionSaleCurrentDay(), 1);
    EXPECT_TRUE(whitelabel::PlayerService().GetSubscriptionSaleClaimedForCurrentDay());
    Play("wait frames 40");
    Shot("subscription-" + size + "-calendar-due");
    // The coins fly from today's tile once the calendar has been up for a moment, and are credited once.
    Play("wait frames 80\nwait saved");
    EXPECT_EQ(Coins(), before + kDaily);
    EXPECT_EQ(ServerCoins(), before + kDaily);
    EXPECT_FALSE(whitelabel::PlayerService().GetSubscriptionSaleEligibleForReward());
    Play("wait frames 200\nwait saved");
    EXPECT_EQ(Coins(), before + kDaily);
    Shot("subscription-" + size + "-calendar");

    Play("wait ready InfoButton\ntap InfoButton\nwait popup SubscriptionSaleInfoPopup\nwait ready GotItButton");
    Shot("subscription-" + size + "-info");
    Play("tap GotItButton\nwait popup SubscriptionSaleCalendarPopup\nwait frames 30\nback\nwait popup none");
    // The lobby's button now counts down to the next day, and the HUD that the coins flew to still has no way back
    // out of the main lobby.
    Play("wait frames 70\nexpect buttons SaleTimerButton\nexpect enabled.BackButton false");
    Shot("subscription-" + size + "-lobby-button");

    // The popup of a failed payment offers the sale again.
    Play("open popup SubscriptionSaleFailurePopup\nwait ready PurchaseButton");
    Shot("subscription-" + size + "-failed");
    Play("tap PurchaseButton\nwait popup TWSalePopup\nback\nwait popup none");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SubscriptionScreensTest,
                         testing::Values(host::FrameSize{1136, 640}, host::FrameSize{1624, 750},
                                         host::FrameSize{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A claim whose answer is lost or damaged has been paid: the balance on show is the server's at once, from the
// player's record, whether the next tap is answered or every answer goes wrong; and the day is counted once.
struct ClaimFault {
    const char* name;
    server::Fault fault;
    int count;
};

class WrongClaimTest : public SubscriptionTest, public testing::WithParamInterface<ClaimFault> {};

TEST_P(WrongClaimTest, AClaimPaidButNotAnsweredShowsTheServersBalanceAtOnceAndTheDayIsCountedOnce) {
    const ClaimFault& row = GetParam();
    const std::int64_t before = Coins();
    Subscribe();
    Play("wait ready CollectButton");
    Server().AddFault(row.fault, "Subscription.getCollectedDates", row.count);
    Play("tap CollectButton\nwait frames 60\nexpect popup SubscriptionSaleSuccessPopup");
    EXPECT_EQ(ServerCoins(), before + kDaily) << "the server booked the day before the reply went wrong";
    Play("wait frames 200\nwait saved");
    EXPECT_EQ(Coins(), before + kDaily);
    if (row.count == 1) {
        // The second tap is answered as the first claim was: the calendar shows the day paid, and counts it no more.
        Play("wait ready CollectButton\ntap CollectButton\nwait popup SubscriptionSaleCalendarPopup");
        Play("wait frames 120\nwait saved");
    }
    Play("dismiss\nwait frames 200\nwait saved\nexpect text.PrimaryCurrency coins.text");
    EXPECT_EQ(Coins(), before + kDaily);
    EXPECT_EQ(ServerCoins(), before + kDaily);
}

INSTANTIATE_TEST_SUITE_P(Answers, WrongClaimTest,
                         testing::Values(ClaimFault{"LostOnce", server::Fault::Lose, 1},
                                         ClaimFault{"DamagedOnce", server::Fault::Corrupt, 1},
                                         ClaimFault{"LostEveryTime", server::Fault::Lose, server::DevServer::kAlways},
                                         ClaimFault{"DamagedEveryTime", server::Fault::Corrupt,
                                                    server::DevServer::kAlways}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SubscriptionTest, AReplyThatIsNoCalendarKeepsTheSubscriptionAndItsDayIsAskedAgain) {
    constexpr char kCalendar[] = "Subscription.getCollectedDates";
    TWUserDataManager& users = whitelabel::PlayerService();
    const std::int64_t before = Coins();
    Subscribe();
    Play("wait ready CollectButton");
    Server().AddFault(server::Fault::WrongShape, kCalendar);
    Play("tap CollectButton\nwait frames 60\nexpect popup SubscriptionSaleSuccessPopup");
    EXPECT_TRUE(users.GetSubscriptionActive()) << "the subscription read as ended";
    EXPECT_EQ(ServerCoins(), before);
    Play("wait ready CollectButton\ntap CollectButton\nwait popup SubscriptionSaleCalendarPopup\nwait frames 120");
    Play("back\nwait popup none|TWSalePopup\nwait saved");
    EXPECT_EQ(Coins(), before + kDaily);
    EXPECT_EQ(ServerCoins(), before + kDaily);
    // A fetch answered so is asked again, as a failed one is, and the subscriber stays one.
    const int asked = Server().CountRequests(kCalendar);
    Server().AddFault(server::Fault::WrongShape, kCalendar);
    users.CheckAndGetCalendarData();
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kCalendar) == asked + 2; }));
    Play("wait frames 30");
    EXPECT_TRUE(users.GetSubscriptionActive());
    EXPECT_TRUE(users.GetSubscriptionSaleClaimedForCurrentDay());
}

// The server pays the day when it answers the day's request; the calendar counts it only with its coin fly. Left at
// once, after a first request that went through or one that failed and was asked again, the calendar still leaves
// the app, the HUD and the server agreeing.
class CalendarLeftEarlyTest : public SubscriptionTest, public testing::WithParamInterface<bool> {};

TEST_P(CalendarLeftEarlyTest, ACalendarLeftBeforeItsCoinFlyLeavesTheBalanceShownAsTheServerHoldsIt) {
    const bool failFirst = GetParam();
    const std::int64_t before = Coins();
    Subscribe();
    Play("wait ready CollectButton");
    if (failFirst) {
        Server().AddFault(server::Fault::Fail, "Subscription.getCollectedDates");
        Play("tap CollectButton\nwait frames 60\nexpect popup SubscriptionSaleSuccessPopup");
        EXPECT_EQ(ServerCoins(), before) << "a failed request books nothing";
        Play("wait ready CollectButton");
    }
    Play("tap CollectButton\nwait popup SubscriptionSaleCalendarPopup\nwait frames 20\nback\nwait popup none");
    Play("wait frames 120\nwait saved");
    EXPECT_EQ(ServerCoins(), before + kDaily);
    EXPECT_EQ(Coins(), before + kDaily);
    // Once the HUD's counter has rolled, its figure is the balance.
    Play("wait frames 200\nexpect text.PrimaryCurrency coins.text");
    EXPECT_FALSE(whitelabel::PlayerService().GetSubscriptionSaleEligibleForReward()) << "the day is counted once";
}

INSTANTIATE_TEST_SUITE_P(FirstRequest, CalendarLeftEarlyTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Failed" : "Answered"; });

TEST_F(SubscriptionTest, ASubscriptionBoughtInItsSaleIsKnownToTheDailyCollectAtOnceAndPaidOnce) {
    test::ReportedErrors errors;
    SubscriptionSaleManager& manager = *SubscriptionSaleManager::GetInstance();
    const std::int64_t before = Coins();
    Subscribe();
    // The server's record of the bought week, its first day there to collect, without waiting for the next start.
    const SubscriptionSaleVO* gold = manager.getSaleVOFromPackName("gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->subscriptionPeriod, 7);
    EXPECT_EQ(gold->nextDay, 1);
    EXPECT_EQ(gold->nextCoins, kDaily);
    EXPECT_TRUE(manager.ClaimableSubscriptionAvailable());
    EXPECT_EQ(Server().CountRequests(kCollect), 0) << "the sale's own popup leads to the calendar, which collects";

    Play("wait ready CollectButton\ntap CollectButton\nwait popup SubscriptionSaleCalendarPopup\nwait frames 200");
    Play("wait saved");
    EXPECT_TRUE(gold->IsRewardCollected(1));
    EXPECT_FALSE(manager.ClaimableSubscriptionAvailable()) << "the day the calendar paid is not offered again";
    EXPECT_EQ(Server().CountRequests(kCollect), 0);
    EXPECT_EQ(Coins(), before + kDaily);
    EXPECT_EQ(ServerCoins(), before + kDaily);
    for (const auto& report : errors.Take()) ADD_FAILURE() << report.message;
}

TEST_F(SubscriptionTest, APurchaseTheServerAnswersAgainLeavesACollectedDayCollected) {
    test::ReportedErrors errors;
    SubscriptionSaleManager& manager = *SubscriptionSaleManager::GetInstance();
    constexpr char kValidate[] = "InappPurchaseV2.validateSale";
    const std::int64_t before = Coins();
    // The server books the week, but its answers are lost for a while: the purchase waits in the store to be
    // validated again.
    Server().AddFault(server::Fault::Lose, kValidate, 1000);
    ASSERT_TRUE(RunUntil([] { return Sales().GetTaggedSaleActiveStatus("subscription"); }));
    Sales().ShowSaleWithTag("subscription", "main_lobby", 2, false);
    Play("wait popup TWSalePopup\nstore succeed\nwait ready buy_packIndex0\ntap buy_packIndex0\nwait frames 300");
    Play("back\nwait popup none|TWSalePopup\ndismiss\nwait saved");
    ASSERT_EQ(manager.getSaleVOFromPackName("gold"), nullptr);

    // The manager hears of the week as it does at a start, and the collect popup takes its first day.
    manager.InitManager();
    ASSERT_TRUE(RunUntil([&] { return manager.ClaimableSubscriptionAvailable(); }));
    manager.ShowSubscriptionCollectPopup(true);
    ASSERT_TRUE(RunUntil([&] { return Coins() == before + kDaily; }));
    Play("wait ready CollectBtn\ntap CollectBtn\nwait frames 30\nback\nwait popup none|TWSalePopup\ndismiss");
    const SubscriptionSaleVO* gold = manager.getSaleVOFromPackName("gold");
    ASSERT_NE(gold, nullptr);
    ASSERT_FALSE(manager.ClaimableSubscriptionAvailable());

    // Validated again, as the lobby does once it settles: the server answers as it did the first time, with the week
    // as it was bought.
    const host::BillingStore& store = *Host().Find<host::BillingStore>();
    ASSERT_EQ(store.CountUnfinished(), 1);
    Server().ClearFaults();
    TWInAppManager::GetInstance()->ValidatePendingTransaction();
    // The app finishes the purchase in the store once it has read the server's first answer that came.
    ASSERT_TRUE(RunUntil([&] { return store.CountUnfinished() == 0; }));
    EXPECT_GE(Server().CountRequests(kValidate), 2);
    Play("wait frames 120\nback\nwait popup none|TWSalePopup\ndismiss\nwait saved");
    EXPECT_EQ(gold->nextDay, 2);
    EXPECT_TRUE(gold->IsRewardCollected(1));
    EXPECT_FALSE(manager.ClaimableSubscriptionAvailable()) << "the paid day is not offered again";
    // An out-of-coins moment would open the popup now: it asks for nothing.
    manager.ShowSubscriptionCollectPopup(true);
    Play("wait frames 120");
    EXPECT_EQ(Server().CountRequests(kCollect), 1);
    EXPECT_EQ(Coins(), before + kDaily) << "the day is credited once";
    EXPECT_EQ(ServerCoins(), before + kDaily);
    std::vector<std::string> messages;
    for (const auto& report : errors.Take()) messages.push_back(report.message);
    EXPECT_THAT(messages, testing::Not(testing::Contains(testing::HasSubstr("claimed"))));
}

/// A subscription of 500,000 coins a day, bought and left with its first day unclaimed.
class LobbyCollectTest : public SubscriptionTest {
protected:
    void SetUp() override {
        SetServerSheet("subscriptionSale",
                       R"([{"packName": "gold", "productId": "subscription_gold", "analyticsName": "DailyMillionaire",
                            "period": 7, "dailyCoins": 500000, "reward": [500000], "multiplier": 1,
                            "assetUrl": "subs/gold_v2.zip", "assetVersion": 2}])");
        SubscriptionTest::SetUp();
    }

    static velisto::SubscriptionCollectionWidgetView* LobbyButton() {
        const auto found = velisto::DisplayInspector::Find("SubscriptioncollectionWidgetHolder");
        return found ? dynamic_cast<velisto::SubscriptionCollectionWidgetView*>(found->drawable) : nullptr;
    }
};

/// Each face of the lobby's button is a picture under a plain button: one still frame in its own colour, never played
/// through a button's held and disabled frames, which drew SUBSCRIBE grey most of the time.
TEST_F(LobbyCollectTest, EachFaceOfTheLobbysButtonIsOneStillPicture) {
    using Face = velisto::SubscriptionCollectionWidgetView::Face;
    const auto expectStill = [](const char* name) {
        const auto found = velisto::DisplayInspector::Find(name);
        const auto* picture = found ? dynamic_cast<velisto::VLSBasicObject*>(found->drawable) : nullptr;
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_TRUE(picture->IsVisible()) << name;
        EXPECT_EQ(picture->GetMaxFrames(), 1) << name;
        EXPECT_FALSE(picture->IsAnimated()) << name;
    };
    ASSERT_TRUE(RunUntil([] { return LobbyButton() && LobbyButton()->getFace() == Face::Subscribe; }));
    expectStill("SubscribeBg");
    Subscribe();
    Play("back\nwait popup none|TWSalePopup\ndismiss\nwait saved");
    ASSERT_TRUE(RunUntil([] { return LobbyButton() && LobbyButton()->getFace() == Face::Collect; }));
    expectStill("CollectBg");
}

// A press held on SUBSCRIBE shows the button's held frame, over its face, with the glow around it still shown; a press
// that slides off leaves it as it was.
TEST_F(LobbyCollectTest, SubscribeHeldShowsItsHeldFrameWithItsGlow) {
    using Face = velisto::SubscriptionCollectionWidgetView::Face;
    ASSERT_TRUE(RunUntil([] { return LobbyButton() && LobbyButton()->getFace() == Face::Subscribe; }));
    Frames(30);
    const auto found = velisto::DisplayInspector::Find("SubscribeButton");
    auto* button = found ? dynamic_cast<tarnwick::TWButton*>(found->drawable) : nullptr;
    ASSERT_TRUE(button && found->shown);
    ASSERT_GE(button->GetMaxFrames(), 3) << "a button without its held and disabled frames";
    const EnginePoint place = velisto::DisplayInspector::ToFrame(found->center);
    Host().Touch(host::TouchPhase::Began, place);
    Frames(2);
    EXPECT_EQ(button->getCurrentState(), tarnwick::TWButtonStates::Held);
    EXPECT_EQ(button->GetFrame(), 1);
    for (const char* shown : {"SubscribeBgAnimation", "SubscribeBg"}) {
        const auto object = velisto::DisplayInspector::Find(shown);
        EXPECT_TRUE(object && object->shown) << shown;
    }
    Host().Touch(host::TouchPhase::Moved, {place.x, place.y + 400});
    Host().Touch(host::TouchPhase::Ended, {place.x, place.y + 400});
    Frames(2);
    EXPECT_EQ(button->GetFrame(), 0);
}

TEST_F(LobbyCollectTest, TheLobbysCollectClaimsTodayOpensTheCalendarWhichPaysItOnceAndTheButtonCountsDown) {
    using Face = velisto::SubscriptionCollectionWidgetView::Face;
    const std::int64_t before = Coins();
    Subscribe();
    Play("back\nwait popup none|TWSalePopup\ndismiss\nwait saved");
    ASSERT_TRUE(RunUntil([] { return LobbyButton() && LobbyButton()->getFace() == Face::Collect; }));
    const int claims = Server().CountRequests("Subscription.getCollectedDates");

    LobbyButton()->OnCollectButtonClicked();
    Play("wait popup SubscriptionSaleCalendarPopup");
    EXPECT_GT(Server().CountRequests("Subscription.getCollectedDates"), claims);
    // Only a claim that carries today's date books the day.
    EXPECT_EQ(ServerCoins(), before + 500000);
    Play("wait frames 60");
    EXPECT_EQ(Coins(), before) << "the coins wait for their flight from today's tile";
    Play("wait frames 60\nwait saved");
    EXPECT_EQ(Coins(), before + 500000);
    Play("wait frames 300\nwait saved");
    EXPECT_EQ(Coins(), before + 500000);
    EXPECT_EQ(ServerCoins(), before + 500000);
    Play("back\nwait popup none|TWSalePopup\ndismiss");
    ASSERT_TRUE(RunUntil([] { return LobbyButton() && LobbyButton()->getFace() == Face::NextBonus; }));
    Play("wait frames 70\nexpect buttons SaleTimerButton");
    // More than a day is left of the week: it is written in days, and not left at zero.
    const auto timer = velisto::DisplayInspector::Find("SaleTimer");
    const auto* label = timer ? dynamic_cast<velisto::BitmapFontLabel*>(timer->drawable) : nullptr;
    ASSERT_NE(label, nullptr);
    EXPECT_THAT(label->GetText(), testing::EndsWith(" Days"));
}

/// The lobby's button and the calendar collect a day through the player service's calendar, whose replies carry no
/// subscription record; the subscription manager's own copy must still stop naming the day as one to collect.
TEST_F(LobbyCollectTest, ADayCollectedFromTheLobbyOrTheCalendarIsNotCollectedAgainBackInTheLobby) {
    using Face = velisto::SubscriptionCollectionWidgetView::Face;
    SubscriptionSaleManager& manager = *SubscriptionSaleManager::GetInstance();
    test::ReportedErrors errors;
    const auto messages = [&] {
        std::vector<std::string> texts;
        for (const auto& report : errors.Take()) texts.push_back(report.message);
        return texts;
    };
    const auto backInTheLobby = [&] {
        Play("tap SlotsButton\nwait screen slots_lobby\nwait frames 60\nback\nwait screen main_lobby\nwait frames 240");
        Play("dismiss\nwait saved");
    };
    // Away from the hourly tournament, whose widget covers the lobby while it runs.
    Play("clock to Wed 10:30:00\nwait frames 30\ndismiss\nwait saved");
    const std::int64_t before = Coins();
    Subscribe();
    Play("back\nwait popup none|TWSalePopup\ndismiss\nwait saved");
    // The manager hears of the subscription as it does at a start: today's day is there to collect.
    manager.InitManager();
    ASSERT_TRUE(RunUntil([&] { return manager.ClaimableSubscriptionAvailable(); }));

    ASSERT_TRUE(RunUntil([] { return LobbyButton() && LobbyButton()->getFace() == Face::Collect; }));
    LobbyButton()->OnCollectButtonClicked();
    Play("wait popup SubscriptionSaleCalendarPopup\nwait frames 200\nwait saved\nback\nwait popup none|TWSalePopup");
    EXPECT_EQ(Coins(), before + 500000);
    const SubscriptionSaleVO* gold = manager.getSaleVOFromPackName("gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->IsRewardCollected(1));
    EXPECT_EQ(gold->nextDay, 2);
    EXPECT_FALSE(manager.ClaimableSubscriptionAvailable());
    backInTheLobby();
    EXPECT_EQ(Server().CountRequests(kCollect), 0) << "the collect popup came back for the day";
    EXPECT_THAT(messages(), testing::IsEmpty());

    // The next day opens as it begins. The player service's calendar still names the first day, claimed; the calendar,
    // opened from the lobby's timer, learns of the new day and collects it itself.
    Play("clock to Thu 10:30:00\nwait frames 30\ndismiss\nwait saved");
    EXPECT_TRUE(manager.ClaimableSubscriptionAvailable());
    ASSERT_EQ(whitelabel::PlayerService().GetSubscriptionSaleCurrentDay(), 1);
    ASSERT_TRUE(whitelabel::PlayerService().GetSubscriptionSaleClaimedForCurrentDay());
    Play("wait ready SaleTimerButton\ntap SaleTimerButton\nwait popup SubscriptionSaleCalendarPopup");
    ASSERT_TRUE(RunUntil([&] { return Coins() == before + 2 * 500000; }));
    Play("wait frames 60\nwait saved\nback\nwait popup none|TWSalePopup");
    EXPECT_TRUE(gold->IsRewardCollected(2));
    EXPECT_FALSE(manager.ClaimableSubscriptionAvailable());
    backInTheLobby();
    EXPECT_EQ(Server().CountRequests(kCollect), 0) << "the collect popup came back for the day";
    EXPECT_THAT(messages(), testing::IsEmpty());
    EXPECT_EQ(Coins(), before + 2 * 500000);
    EXPECT_EQ(ServerCoins(), Coins());
}

/// The daily collect popup pays a day through the subscription manager, whose replies carry no calendar; the player
/// service's calendar, which the lobby's button and the calendar read, must still say the day is claimed.
TEST_F(LobbyCollectTest, ADayTheCollectPopupTakesIsClaimedInTheLobbysButtonAndTheCalendarAtOnce) {
    using Face = velisto::SubscriptionCollectionWidgetView::Face;
    SubscriptionSaleManager& manager = *SubscriptionSaleManager::GetInstance();
    tarnwick::TWUserDataManager& users = whitelabel::PlayerService();
    test::ReportedErrors errors;
    const auto dayTicked = [&users](int day) {
        const EngineObject* entry = tree::At(users.getSubscriptionSaleCalendarArray(), day - 1);
        return tree::Int(entry, "day") == day && tree::Bool(entry, "collected");
    };
    // The popup collects the claimable day as it opens, and the calendar hears of it with the coins, not at its next
    // fetch; the player takes the coins and closes the popup.
    const auto collectThroughThePopup = [&](std::int64_t coins) {
        manager.ShowSubscriptionCollectPopup(true);
        ASSERT_TRUE(RunUntil([&] { return Coins() == coins; }));
        EXPECT_TRUE(users.GetSubscriptionSaleClaimedForCurrentDay());
        Play("wait ready CollectBtn\ntap CollectBtn\nwait frames 30\nback\nwait popup none|TWSalePopup\ndismiss");
    };
    // The calendar, opened from the lobby's button, shows the day ticked and pays nothing more.
    const auto openTheCalendar = [&](int day, std::int64_t coins) {
        ASSERT_TRUE(RunUntil([] { return LobbyButton() && LobbyButton()->getFace() == Face::NextBonus; }));
        EXPECT_EQ(users.GetSubscriptionSaleCurrentDay(), day);
        EXPECT_TRUE(dayTicked(day));
        const int claims = Server().CountRequests("Subscription.getCollectedDates");
        Play("wait ready SaleTimerButton\ntap SaleTimerButton\nwait popup SubscriptionSaleCalendarPopup");
        Play("wait frames 200\nwait saved\nback\nwait popup none|TWSalePopup\ndismiss\nwait saved");
        // It asks once which day the server's today is, and, told that it is claimed, claims nothing.
        EXPECT_EQ(Server().CountRequests("Subscription.getCollectedDates"), claims + 1);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(ServerCoins(), coins);
    };
    // Away from the hourly tournament, whose widget covers the lobby while it runs.
    Play("clock to Wed 10:30:00\nwait frames 30\ndismiss\nwait saved");
    const std::int64_t before = Coins();
    Subscribe();
    Play("back\nwait popup none|TWSalePopup\ndismiss\nwait saved");
    // The manager hears of the subscription as it does at a start: today's day is there to collect.
    manager.InitManager();
    ASSERT_TRUE(RunUntil([&] { return manager.ClaimableSubscriptionAvailable(); }));
    ASSERT_TRUE(RunUntil([] { return LobbyButton() && LobbyButton()->getFace() == Face::Collect; }));

    collectThroughThePopup(before + 500000);
    openTheCalendar(1, before + 500000);

    // A day later the player service's calendar still names the first day; the popup's collect of the second moves it
    // on.
    Play("clock to Thu 10:30:00\nwait frames 30\ndismiss\nwait saved");
    ASSERT_TRUE(manager.ClaimableSubscriptionAvailable());
    ASSERT_EQ(users.GetSubscriptionSaleCurrentDay(), 1);
    collectThroughThePopup(before + 2 * 500000);
    openTheCalendar(2, before + 2 * 500000);
    EXPECT_EQ(Server().CountRequests(kCollect), 2);
    std::vector<std::string> messages;
    for (const auto& report : errors.Take()) messages.push_back(report.message);
    EXPECT_THAT(messages, testing::Each(testing::Eq("SubscriptionSaleCollect::BUNDLED Texture")));
}

/// The daily collect popup of a subscription of seven days whose third day is due.
/// The calendar of a day already collected, whose subscription ends when the test says.
class CalendarCountdownTest : public SubscriptionTest {
protected:
    /// Opens the calendar with exactly that many seconds left, and gives its countdown's text.
    std::string OpenWith(std::int64_t secondsLeft) {
        const std::int64_t openAt = whitelabel::PlayerService().GetCurrentServerTime() + kFetchSeconds;
        Server().Answer("Subscription.getCollectedDates", [end = openAt + secondsLeft](const server::RpcCall&) {
            Json::Value days(Json::arrayValue);
            days.append(server::MakeObject(
                {{"day", 1}, {"date", "2026-12-29"}, {"userId", "player1"}, {"amount", 500000}, {"collected", true}}));
            return server::MakeObject({{"status", true},
                                       {"data", days},
                                       {"subscriptionEndTime", Json::Int64(end)},
                                       {"itemValue", 500000},
                                       {"CurrentDate", "2026-12-29"},
                                       {"CurrentDayNo", 1},
                                       {"currentDayClaimedStatus", true},
                                       {"eligibility", false},
                                       {"analyticsName", "DailyMillionaire"}});
        });
        TWUserDataManager& users = whitelabel::PlayerService();
        users.CheckAndGetCalendarData();
        if (!RunUntil([&] { return users.GetSubscriptionSaleTimer() == openAt + secondsLeft; }) ||
            !RunUntil([&] { return users.GetCurrentServerTime() == openAt; })) {
            return "(not opened at its second)";
        }
        TWGame::GetInstance()->LoadPopup("SubscriptionSaleCalendarPopup");
        return TimerText();
    }

    static std::string TimerText() {
        const auto found = velisto::DisplayInspector::Find("Timerlabel");
        const auto* label = found ? dynamic_cast<velisto::BitmapFontLabel*>(found->drawable) : nullptr;
        return label ? label->GetText() : "(none)";
    }

    static constexpr int kFetchSeconds = 10;
};

TEST_F(CalendarCountdownTest, TheCountdownTicksUnderADayAndFromADayUpKeepsTheTextThatItOpenedWith) {
    struct Row {
        std::int64_t secondsLeft;
        const char* first;
        /// What it counts down to; null where the first text stays.
        const char* later;
    };
    const Row rows[] = {
        {1, "00:00:01", "00:00:00"}, {86399, "23:59:59", "23:59:56"}, {86400, "24:00:00", nullptr},
        {86401, "2 Days", nullptr},  {172801, "3 Days", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.secondsLeft);
        EXPECT_EQ(OpenWith(row.secondsLeft), row.first);
        Play("wait popup SubscriptionSaleCalendarPopup");
        if (row.later) {
            Play(std::string("wait text.Timerlabel ") + row.later);
        } else {
            Play("wait frames 240");
            EXPECT_EQ(TimerText(), row.first) << "four seconds on";
        }
        Play("back\nwait popup none|TWSalePopup\ndismiss");
    }
}

} // namespace
