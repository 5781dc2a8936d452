#include "tests/features/bonuses/daily/DailyBonusScreenTest.h"

#include "casino/TWCasinoManager.h"
#include "display/text/TWBMFontLabel.h"
#include "features/bonuses/daily/DailyBonusBaseWidget.h"
#include "features/bonuses/daily/DailyBonusSideWidgets.h"

#include <algorithm>

namespace {

using namespace tarnwick;
using namespace velisto;
using test::DailyBonusScreenTest;
using test::kDayOnePayout;
using test::kPackCoins;
using test::kReport;
using test::kSecondSpin;

TEST_F(DailyBonusScreenTest, TheWheelStopsOnTheServersWedgeWhichPaysOnceBeforeTheCollect) {
    Launch();
    Play("wait screen DailyBonusScreen\n"
         "wait frames 200\n");
    Shot("daily_bonus_wheel");
    ASSERT_TRUE(RunUntilReported(1));
    Frames(120);

    // One report, sent by the screen itself before anything was pressed; the server has paid it.
    EXPECT_EQ(Server().CountRequests(kReport), 2);
    EXPECT_EQ(screen->GetWedgeIndex(), 3);
    ASSERT_NE(Wheel(), nullptr);
    EXPECT_FLOAT_EQ(Wheel()->GetWheel()->GetRotation(), -(720 + 3 * 45));
    EXPECT_EQ(screen->GetRunningTotal(), kDayOnePayout);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout);
    EXPECT_EQ(ClientCoins(), kDayOnePayout);
    EXPECT_TRUE(host.collected.empty());

    Shot("daily_bonus_total");
    Play("tap CollectBtn\n"
         "wait frames 30\n");
    Shot("daily_bonus_collect");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Play("expect server.coins coins\n"
         "expect errors 0\n");
    EXPECT_EQ(Server().CountRequests(kReport), 2);
    EXPECT_EQ(ClientCoins(), kDayOnePayout);
    EXPECT_THAT(host.collected, testing::ElementsAre(kDayOnePayout));
    EXPECT_EQ(host.gameOvers, 1);

    // The economy events of the day, each with its own amount.
    const std::string free = "free_source_primary";
    EXPECT_TRUE(RunUntil([&] { return TrackedEconomy(free, "friend_bonus", "500", "0"); }));
    EXPECT_TRUE(TrackedEconomy(free, "daily_bonus", "25000", "wheel_spin"));
    EXPECT_TRUE(TrackedEconomy(free, "retention_bonus", "1000", "1"));
}

TEST_F(DailyBonusScreenTest, AReportRefusedFourTimesIsReportedOnceAndTheCollectSendsItAgain) {
    Launch();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    Server().AddFault(server::Fault::Refuse, kReport, 4);
    ASSERT_TRUE(RunUntilReported(4));
    ASSERT_TRUE(RunUntil([&] { return ScreenErrors() == 1; }));
    Frames(60);

    // The client reports each refusal itself; the screen reports that it has given up, once, with the reply.
    EXPECT_EQ(Server().CountRequests(kReport), 5);
    EXPECT_EQ(ScreenErrors(), 1);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), 0);
    // The collect asks once more, and the day shown is paid.
    Tap("CollectBtn");
    EXPECT_FALSE(screen->IsCoinFountainOn());
    EXPECT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().CountRequests(kReport), 6);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout);
    EXPECT_EQ(ClientCoins(), kDayOnePayout);
}

// No send of the day's report gets through, the collect's neither: no coins fly for a day that nobody paid, the screen
// still leaves, and the next start offers the same wheel again and pays it once.
class DailyBonusReportLostTest : public DailyBonusScreenTest, public testing::WithParamInterface<server::Fault> {
protected:
    static constexpr const char* kConnectionLost = "ConnectionLostPopup";
};

TEST_P(DailyBonusReportLostTest, ADayWhoseReportNeverGetsThroughIsNotShownPaidAndIsOfferedAgain) {
    Launch();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    Delegate().popupNames.insert(kConnectionLost);
    Server().AddFault(GetParam(), kReport, server::DevServer::kAlways);
    ASSERT_TRUE(RunUntilReported(4));
    EXPECT_EQ(screen->GetShownTotal(), kDayOnePayout);

    Tap("CollectBtn");
    EXPECT_FALSE(screen->IsCoinFountainOn());
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().CountRequests(kReport), 9);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), 0);
    EXPECT_EQ(ClientCoins(), 0);
    // Told, not left in silence: the connection-lost popup over the lobby.
    EXPECT_EQ(std::ranges::count(Delegate().popupsMade, kConnectionLost), 1);

    Server().ClearFaults();
    Reload();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    ASSERT_TRUE(
        RunUntil([&] { return Server().GetCoins(kPlayerKey) == kDayOnePayout && !screen->IsReportInFlight(); }));
    EXPECT_EQ(screen->GetShownTotal(), kDayOnePayout);
    EXPECT_EQ(ClientCoins(), kDayOnePayout);
    Tap("CollectBtn");
    EXPECT_TRUE(screen->IsCoinFountainOn());
    ASSERT_TRUE(RunUntilScreen("main_lobby"));

    Reload();
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout);
    EXPECT_EQ(ClientCoins(), kDayOnePayout);
    EXPECT_EQ(std::ranges::count(Delegate().popupsMade, kConnectionLost), 1);
}

INSTANTIATE_TEST_SUITE_P(FailedOrMalformed, DailyBonusReportLostTest,
                         testing::Values(server::Fault::Fail, server::Fault::WrongShape),
                         [](const testing::TestParamInfo<server::Fault>& info) {
                             return info.param == server::Fault::Fail ? "Failed" : "Malformed";
                         });

// Every send of the day's report is carried out, its answer lost or damaged: the server has paid the wedge, and once
// the screen has left, the app and its HUD show the server's balance.
class DailyBonusReportPaidUnansweredTest : public DailyBonusScreenTest,
                                           public testing::WithParamInterface<server::Fault> {};

TEST_P(DailyBonusReportPaidUnansweredTest, ADayPaidWhoseReportIsNeverAnsweredShowsTheServersBalance) {
    Launch();
    sunnyCove::Hud* hud = sunnyCove::Hud::Install(&Delegate());
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    Server().AddFault(GetParam(), kReport, server::DevServer::kAlways);
    ASSERT_TRUE(RunUntilReported(4));
    Tap("CollectBtn");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout);
    ASSERT_TRUE(RunUntil([&] { return ClientCoins() == kDayOnePayout; }));
    for (int frame = 0; frame < 240; ++frame) {
        TWCasinoManager::GetInstance()->UpdateHUD(16);
        Frames(1);
    }
    EXPECT_EQ(hud->GetHudLabel("PrimaryCurrency")->GetText(), velisto::VLSUtils::FormatNumberWithComma(kDayOnePayout));
}

INSTANTIATE_TEST_SUITE_P(LostOrDamaged, DailyBonusReportPaidUnansweredTest,
                         testing::Values(server::Fault::Lose, server::Fault::Corrupt),
                         [](const testing::TestParamInfo<server::Fault>& info) {
                             return info.param == server::Fault::Lose ? "Lost" : "Damaged";
                         });

TEST_F(DailyBonusScreenTest, AReportAnsweredWithAMalformedResultIsSentAgainAndPaysOnce) {
    Launch();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    Server().AddFault(server::Fault::WrongShape, kReport);
    ASSERT_TRUE(RunUntilReported(2));

    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout);
    EXPECT_EQ(ClientCoins(), kDayOnePayout);
    Tap("CollectBtn");
    EXPECT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(ClientCoins(), kDayOnePayout);
}

TEST_F(DailyBonusScreenTest, AQuickStopKeepsThePayoutAndTheServerCountsTheCappedFriends) {
    Java().Answer("IsLoggedIn", true);
    Java().Answer("GetFriendsCount", 80);
    // The network knows the eighty friends of the player's linked account.
    Server().WithWorld([](server::World& world) {
        world.store.Put(server::kLogins, "facebook:fb1", server::MakeObject({{"blob_id", kPlayerKey}}));
        for (int other = 0; other < 80; ++other)
            server::social::Befriend(world, {"fb1", "Ann"}, {"friend" + std::to_string(other), "Bo"});
    });
    Launch();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    ASSERT_TRUE(RunUntil([&] { return Wheel() && !Wheel()->GetWheel()->IsIdle(); }));
    Tap("CloseBtn");
    ASSERT_TRUE(RunUntilReported(1));

    EXPECT_FLOAT_EQ(Wheel()->GetWheel()->GetRotation(), -3 * 45);
    EXPECT_EQ(screen->GetFriendCount(), 50);
    // 25,000 from the wheel, 1,000 for the day and 500 for each of fifty friends.
    EXPECT_EQ(Server().GetCoins(kPlayerKey), 51000);
    EXPECT_EQ(ClientCoins(), 51000);
}

TEST_F(DailyBonusScreenTest, ACollectBeforeTheReportIsAnsweredWaitsForTheNewBalance) {
    Server().AddFault(server::Fault::Delay, kReport, 2);
    ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
    ASSERT_TRUE(screen->IsReportInFlight());
    Tap("CollectBtn");

    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().CountRequests(kReport), 2);
    EXPECT_EQ(ClientCoins(), kDayOnePayout);
}

// With no ad to be had, the second button must not leave the player stuck on the screen, nor leave without a word:
// the no-ad popup says so over the screen, which leaves once it is closed.
TEST_F(DailyBonusScreenTest, WithNoAdToWatchThePlayerOfFiveDaysIsToldAndLeavesToTheLobby) {
    JoinedDaysAgo(5);
    ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
    EXPECT_TRUE(screen->IsWatchAd());
    EXPECT_EQ(screen->GetButtonLabel(), "WATCH AD");
    Play("ads fail\n"
         "tap CollectAndBuyBtn\n"
         "wait popup TWNoAdToShowPopup\n"
         "expect screen DailyBonusScreen\n"
         "wait ready Continue\n"
         "tap Continue\n");
    EXPECT_TRUE(RunUntilScreen("main_lobby"));
}

constexpr char kAdSpinClaim[] = "User.earnDailyBonusAdSpin";

/// The panel's total as it reads, in coins.
std::int64_t PanelTotal(const DailyBonusScreen& screen) {
    const auto* base = screen.GetLayoutObjectByName<DailyBonusBaseWidgetView>("DailyBonusBaseHolder");
    const auto* label = base ? base->GetLayoutObjectByName<TWBMFontLabel>("TotalAmount") : nullptr;
    std::string digits = label ? label->GetText() : "";
    std::erase(digits, ',');
    return digits.empty() ? -1 : std::stoll(digits);
}

// The ad's spin is a payout of its own: its figure counts up from nothing to its wedge, never down from the day's
// total. The server owes one ad spin a day, so once it is used no ad is offered again: COLLECT ends the screen.
TEST_F(DailyBonusScreenTest, TheAdsSpinCountsUpFromNothingAndNoAdIsOfferedAfterIt) {
    JoinedDaysAgo(5);
    ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
    ASSERT_TRUE(RunUntilReported(1));
    ASSERT_TRUE(RunUntil([&] { return PanelTotal(*screen) == kDayOnePayout; }));
    Play("ads watch\n"
         "tap CollectAndBuyBtn\n"
         "wait change enabled.CollectBtn from false\n");
    std::vector<std::int64_t> shown{PanelTotal(*screen)};
    ASSERT_TRUE(RunUntil([&] {
        shown.push_back(PanelTotal(*screen));
        return shown.back() == kSecondSpin;
    }));
    EXPECT_LT(shown.front(), kSecondSpin / 2) << "from nothing";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "never down";

    ASSERT_TRUE(RunUntilReported(2));
    Play("wait ready CollectBtn\n"
         "wait frames 60\n"
         "expect enabled.CollectAndBuyBtn false\n");
    EXPECT_EQ(Server().CountRequests(kAdSpinClaim), 1);
    Tap("CollectBtn");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().CountRequests(kAdSpinClaim), 1);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout + kSecondSpin);
}

// A video watched when the server owes no more ad spins today, as after the day's spin on another phone: the player
// is told that the day's videos are over, and leaves once that is closed, with the day paid and nothing more.
TEST_F(DailyBonusScreenTest, AnAdThatEarnsNoSpinIsToldBeforeTheScreenLeaves) {
    JoinedDaysAgo(5);
    ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
    ASSERT_TRUE(RunUntilReported(1));
    Server().WithWorld([](server::World& world) {
        server::PlayerRecord player(world, kPlayerKey);
        player.SetNumber("dailyBonusAdSpinDay", world.Now() / 86400 + 1);
        player.Save();
    });
    Play("ads watch\n"
         "tap CollectAndBuyBtn\n"
         "wait popup TWNoAdToShowPopup\n"
         "expect screen DailyBonusScreen\n"
         "expect text.SubTitle You have watched every video for today. Come back tomorrow for more\n"
         "wait ready Continue\n"
         "tap Continue\n");
    EXPECT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().CountRequests(kAdSpinClaim), 1);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout);
}

TEST_F(DailyBonusScreenTest, WithAPackThatTheStoreDoesNotKnowNothingIsBoughtAndThePlayerLeaves) {
    SetServerSheet("inAppPurchase", "[]");
    ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
    EXPECT_FALSE(screen->IsWatchAd());
    EXPECT_EQ(screen->GetButtonLabel(), "");
    Tap("CollectAndBuyBtn");
    EXPECT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout);
}

TEST_F(DailyBonusScreenTest, ADayMultiplierRaisesEveryWedgeBeforeTheSpin) {
    Server().Answer(kReport, R"({"data": {"remainingTime": 0, "dailyBonusPickedCount": 1,
                                          "dailyBonusMultiplier": 2, "dailyBonusWedgeIndex": 3}})");
    ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
    ASSERT_TRUE(RunUntil([&] { return !screen->IsReportInFlight(); }));

    EXPECT_EQ(Wheel()->GetWheel()->GetWedge(3)->getPayout(), 50000);
    EXPECT_EQ(Wheel()->GetWheel()->GetWedge(7)->getPayout(), 200000);
    EXPECT_EQ(screen->GetRunningTotal(), 50000 + 1000 + 500);
}

// SPIN AGAIN: the pack is booked, the wheel spins again on the server's wedge and leaves the panel as the first spin
// did, a report books that wedge's payout once, and SPIN AGAIN is on sale again; a second one is booked and paid alike,
// and the collect after them pays nothing more.
TEST_F(DailyBonusScreenTest, EveryBoughtSpinIsReportedAndPaidOnceAndSpinAgainIsSoldAgain) {
    ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
    ASSERT_TRUE(RunUntilReported(1));
    // The first pack's status points make the player Blue, whose 5% raises the second pack to 63,000.
    constexpr std::int64_t kSecondPackCoins = 63000;
    constexpr std::int64_t kBothSpins = kDayOnePayout + kPackCoins + kSecondPackCoins + 2 * kSecondSpin;
    std::int64_t due = kDayOnePayout;
    for (const std::int64_t pack : {kPackCoins, kSecondPackCoins}) {
        SCOPED_TRACE(pack);
        Play("wait ready CollectAndBuyBtn\n"
             "tap CollectAndBuyBtn\n");
        due += pack + kSecondSpin;
        ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayerKey) == due; }));
        ASSERT_TRUE(RunUntilReported(due == kBothSpins ? 3 : 2));
        EXPECT_EQ(screen->GetRunningTotal(), kSecondSpin);
        EXPECT_EQ(screen->GetShownTotal(), kSecondSpin);
        EXPECT_EQ(ClientCoins(), due);
        // The wheel has left the panel, whose total shows the bought spin; SPIN AGAIN is offered again.
        Play("wait scale.DailyBonusHolder 0.00 0.00\n"
             "wait ready CollectBtn\n"
             "expect text.TotalAmount 25,000\n"
             "wait ready CollectAndBuyBtn\n");
    }
    Shot("daily_bonus_second_spin");
    EXPECT_THAT(host.paid, testing::ElementsAre(kSecondSpin, kSecondSpin));

    Tap("CollectBtn");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Play("wait saved\n"
         "expect server.coins coins\n");
    EXPECT_EQ(Server().CountRequests(kReport), 4);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kBothSpins);
    EXPECT_THAT(host.collected, testing::ElementsAre(kDayOnePayout, kSecondSpin, kSecondSpin));
}

// No report of the day gets through, and the pack that SPIN AGAIN buys raises the VIP tier. The report after the bought
// spin pays the day as the panel showed it, at the tier it was opened with, and a report of its own pays the spin.
TEST_F(DailyBonusScreenTest, WithTheDaysReportFailingTheBoughtSpinStillPaysWhatThePanelShowed) {
    Launch();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    Server().AddFault(server::Fault::Fail, kReport, 4);
    ASSERT_TRUE(RunUntilReported(4));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), 0);
    EXPECT_EQ(screen->GetShownTotal(), kDayOnePayout);

    Play("wait ready CollectAndBuyBtn\n"
         "tap CollectAndBuyBtn\n");
    const std::int64_t due = kDayOnePayout + kPackCoins + kSecondSpin;
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayerKey) == due && !screen->IsReportInFlight(); }));
    EXPECT_EQ(Server().CountRequests(kReport), 7);
    EXPECT_EQ(screen->GetShownTotal(), kSecondSpin);
    EXPECT_EQ(ClientCoins(), due);
    Tap("CollectBtn");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), due);
    EXPECT_THAT(host.paid, testing::ElementsAre(kSecondSpin));
}

// The purchase is not validated while the screen waits, which closes. Once the server has booked it, the spin is the
// player's: the next start spins it alone, on its wedge, and pays it once; the start after offers nothing more.
TEST_F(DailyBonusScreenTest, ASpinWhoseValidationFailedIsSpunAndPaidOnceAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
    ASSERT_TRUE(RunUntilReported(1));
    Server().AddFault(server::Fault::Fail, "InappPurchaseV2.validate");
    Tap("CollectAndBuyBtn");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout);
    TWInAppManager::GetInstance()->ValidatePendingTransaction();
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayerKey) == kDayOnePayout + kPackCoins; }));

    Reload();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    const std::int64_t due = kDayOnePayout + kPackCoins + kSecondSpin;
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayerKey) == due && !screen->IsReportInFlight(); }));
    // The wedge alone: none of the day's own bonuses, which are paid.
    EXPECT_EQ(screen->GetShownTotal(), kSecondSpin);
    EXPECT_EQ(ClientCoins(), due);
    Play("wait ready CollectBtn\n"
         "expect text.TotalAmount 25,000\n"
         "tap CollectBtn\n");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_THAT(host.paid, testing::ElementsAre(kSecondSpin));

    Reload();
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(TWGame::GetUserDataManager()->dailyBonusBoughtSpins, 0);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), due);
}

// SPIN AGAIN bought on a day that the weekly prize doubled, its validation failing while the screen waits: the next
// start spins it on the doubled wheel that it is paid at, and leaves the week's challenge as the day collected it.
TEST_F(DailyBonusScreenTest, ASpinOwedFromADoubledDayIsShownDoubledAsItIsPaid) {
    UnlockTheWeeklyPrize();
    ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
    ASSERT_TRUE(RunUntilReported(1));
    constexpr std::int64_t kDoubledDay = 2 * 25000 + 1000 + 500;
    ASSERT_EQ(Server().GetCoins(kPlayerKey), kDoubledDay);
    Server().AddFault(server::Fault::Fail, "InappPurchaseV2.validate");
    Tap("CollectAndBuyBtn");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    TWInAppManager::GetInstance()->ValidatePendingTransaction();
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayerKey) == kDoubledDay + kPackCoins; }));
    const int analyticsBefore = static_cast<int>(Server().GetTracked("analytics").size());

    Reload();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    constexpr std::int64_t kDoubledSpin = 2 * kSecondSpin;
    const std::int64_t due = kDoubledDay + kPackCoins + kDoubledSpin;
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayerKey) == due && !screen->IsReportInFlight(); }));
    EXPECT_EQ(Wheel()->GetWheel()->GetWedge(3)->getPayout(), kDoubledSpin);
    EXPECT_EQ(screen->GetShownTotal(), kDoubledSpin);
    EXPECT_EQ(ClientCoins(), due);
    Play("wait ready CollectBtn\n"
         "expect text.TotalAmount 50,000\n"
         "tap CollectBtn\n");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_THAT(host.paid, testing::ElementsAre(kDoubledSpin));
    // No second collect of the week's challenge is told: its prize was the day's.
    const auto events = Server().GetTracked("analytics");
    EXPECT_TRUE(std::none_of(events.begin() + analyticsBefore, events.end(), [](const std::string& text) {
        return test::ParseJson(text)["opt_label"] == "mega_quest";
    }));
}

// The week's meter fills after the start has asked for the bonus's status, and the day's bonus, not yet shown, opens
// over the lobby later in the run: its plain total is what the server pays, and the prize multiplies the next day's.
TEST_F(DailyBonusScreenTest, AMeterFilledAfterTheStartLeavesTheDayPlainAsShownAndDoublesTheNextDay) {
    JoinedDaysAgo(0);
    Delegate().welcomeBonusAwarded = false;
    Launch();
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    ASSERT_EQ(TWGame::GetUserDataManager()->dailyBonusMultiplier, 1);
    UnlockTheWeeklyPrize();

    Play("open screen DailyBonus\n");
    ASSERT_TRUE(RunUntilReported(1));
    EXPECT_EQ(Wheel()->GetWheel()->GetWedge(3)->getPayout(), 25000);
    EXPECT_EQ(screen->GetShownTotal(), kDayOnePayout);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout);
    EXPECT_EQ(ClientCoins(), kDayOnePayout);
    Tap("CollectBtn");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));

    Play("background 90000\n");
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kReport) == 4 && !screen->IsReportInFlight(); }));
    // The wheel doubled, with the second day's 2,000 and the friend's 500.
    constexpr std::int64_t kDoubledDay = 2 * 25000 + 2000 + 500;
    EXPECT_EQ(screen->GetShownTotal(), kDoubledDay);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout + kDoubledDay);
    EXPECT_EQ(ClientCoins(), kDayOnePayout + kDoubledDay);
}

// The week's meter was filled: the next daily bonus doubles its wheel, the server books it, and the weekly challenge is
// then collected, on the client and on the server, with its analytics.
TEST_F(DailyBonusScreenTest, AnUnlockedWeeklyPrizeMultipliesTheDailyBonusAndIsCollected) {
    UnlockTheWeeklyPrize();
    ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
    ASSERT_TRUE(RunUntilReported(1));

    EXPECT_EQ(TWGame::GetUserDataManager()->dailyBonusMultiplier, 2);
    EXPECT_EQ(Wheel()->GetWheel()->GetWedge(3)->getPayout(), 50000);
    constexpr std::int64_t kMultiplied = 2 * 25000 + 1000 + 500;
    EXPECT_EQ(screen->GetRunningTotal(), kMultiplied);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kMultiplied);
    EXPECT_EQ(ClientCoins(), kMultiplied);
    EXPECT_EQ(TWGame::GetDailyChallengeManager()->getCurrentMegaChallengeData()->status, 3);
    const TWUserData& record = *TWGame::GetUserDataManager()->getTWUserObject();
    EXPECT_EQ(tree::Text(tree::Dictionary(record.getParameters(), "megaChallenge"), "status"), "3");
    Server().WithWorld([](server::World& world) {
        const server::PlayerRecord player(world, kPlayerKey);
        EXPECT_EQ(player.Document("dailyChallengeDetails")["megaChallenge"]["status"], "3");
    });
    const auto tracked = [&](const char* label, const char* value1, const std::string& value3) {
        return RunUntil([&] {
            const auto events = Server().GetTracked("analytics");
            return std::any_of(events.begin(), events.end(), [&](const std::string& text) {
                const Json::Value event = test::ParseJson(text);
                return event["opt_label"] == label && event["opt_value1"] == value1 && event["opt_value3"] == value3;
            });
        });
    };
    EXPECT_TRUE(tracked("mega_quest", "collect", "day" + TWGame::GetDailyChallengeManager()->GetDayOfQuest()));
    EXPECT_TRUE(tracked("daily_bonus", "50000", "spin_2x"));
    Tap("CollectBtn");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kMultiplied);
}

// However the bought spin comes, at a start that owes it or from SPIN AGAIN on the day's screen, it pays its wedge
// alone: the three panels beside it stand in their places greyed, with none of the day's figures on them.
class DailyBonusBoughtSpinPanelsTest : public DailyBonusScreenTest, public testing::WithParamInterface<bool> {
protected:
    /// The day collected already, and a spin bought on it still owed, which stops on the fourth wedge.
    void OweABoughtSpin() {
        Server().WithWorld([](server::World& world) {
            server::PlayerRecord player(world, kPlayerKey);
            player.SetNumber("dailyBonusLastDay", world.Now() / 86400);
            player.SetNumber("dailyBonusStreak", 1);
            Json::Value owed(Json::arrayValue);
            owed.append(3);
            player.SetDocument("dailyBonusBoughtSpins", owed);
            player.Save();
        });
    }
};

TEST_P(DailyBonusBoughtSpinPanelsTest, EveryPanelBesideABoughtSpinIsGreyedInItsPlace) {
    const bool owedAtStart = GetParam();
    if (owedAtStart) {
        OweABoughtSpin();
        Launch();
        ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    } else {
        ASSERT_NO_FATAL_FAILURE(LaunchUntilTheReportGoesOut());
        ASSERT_TRUE(RunUntilReported(1));
        Play("wait ready CollectAndBuyBtn\n"
             "tap CollectAndBuyBtn\n");
    }
    ASSERT_TRUE(
        RunUntil([&] { return screen && screen->GetShownTotal() == kSecondSpin && !screen->IsReportInFlight(); }));
    Play("wait ready CollectBtn\n"
         "wait scale.VipBonusHolder 1.00 1.00\n"
         "expect scale.RetentionBonusHolder 1.00 1.00\n"
         "expect scale.FriendBonusHolder 1.00 1.00\n"
         "expect text.TotalAmount 25,000\n"
         "expect text.VipBonusAmount 0\n"
         "expect text.VipBonusTotalAmount 0\n"
         "expect text.RetentionBonusAmount 0\n"
         "expect text.RetentionBonusDay -\n"
         "expect text.FriendBonusAmount 0\n"
         "expect text.FriendsNumber 0\n"
         "expect text.FriendBonusTotalAmount 0\n");
    for (const char* holder : {"RetentionBonusHolder", "VipBonusHolder", "FriendBonusHolder"}) {
        const auto* panel = screen->GetLayoutObjectByName<SideBonusWidgetView>(holder);
        ASSERT_NE(panel, nullptr) << holder;
        EXPECT_FALSE(panel->IsEnabled()) << holder;
    }
    if (owedAtStart) Shot("daily_bonus_owed_spin");
    // The labels stay as they were greyed, refresh after refresh.
    Play("wait frames 130\n"
         "expect text.VipBonusTotalAmount 0\n"
         "tap CollectBtn\n");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
}

INSTANTIATE_TEST_SUITE_P(Ways, DailyBonusBoughtSpinPanelsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "OwedAtTheStart" : "BoughtOnTheScreen";
                         });

} // namespace
