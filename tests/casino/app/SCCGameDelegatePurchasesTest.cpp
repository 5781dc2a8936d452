/*
 * Checks what follows a purchase: the losing streak bonus, analytics, feature reveals,
 * subscription state and the thanks popups. Simple tests hand a reply straight to the purchase
 * handler and read the record, the saved defaults and the queued events. The longer ones run the
 * app to its lobby and drive it with scripts against the development server and the billing store.
 * The first purchase of a run behaves differently from later ones, so tests that are not about it
 * set the monetization count to 1 beforehand.
 */
#include "casino/WLUtility.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "core/TWGame.h"
#include "data/player/SunnyUserData.h"
#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSScreenManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUserDefaults.h"
#include "host/java/InAppHelper.h"
#include "server/DevServer.h"
#include "store/purchases/PowerUpRewardsVO.h"
#include "store/purchases/TWInAppManager.h"
#include "store/screens/PurchaseSuccessPopup.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "store/subscriptions/SubscriptionSaleVO.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/Paths.h"
#include "tests/support/QueuedEvents.h"

#include <algorithm>
#include <string>

using sunnyCove::SunnyCoveUtils;

namespace {

class SCCGameDelegatePurchasesTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        // Events have to be queued before a test acts, since Count reads them back from that
        // queue.
        test::QueueAnalyticsEvents();
    }

    // The saved amount counts only while the bonus is enabled, so an amount left from earlier
    // reads as 0.
    static std::int64_t StreakCoins() {
        return velisto::UserDefaults().getBool(SunnyCoveUtils::kLosingStreakEnabledKey)
                   ? velisto::UserDefaults().getLongLong(SunnyCoveUtils::kLosingStreakCoinsKey)
                   : 0;
    }

    // Events are lines that begin with their path, so a prefix counts one kind whatever details
    // follow it.
    static long Count(const std::string& prefix) {
        const std::vector<std::string> events = test::QueuedEvents();
        return std::count_if(events.begin(), events.end(),
                             [&](const std::string& line) { return line.starts_with(prefix); });
    }
};

TEST_F(SCCGameDelegatePurchasesTest, APackArmsTheLosingStreakAndReportsWhatItGave) {
    struct Row {
        const char* reply;
        std::int64_t streakCoins;
        long coinSources;
        long powerUpSources;
    };
    const Row kRows[] = {
        {R"({"coins": "80000", "powerup": "0", "LoyaltyPoint": "40"})", 80'000, 1, 0},
        // Coins of none and a sale whose details are no JSON: only the power-ups and points are reported.
        {R"({"coins": "0", "powerup": "5", "saleData": "{oops"})", 0, 0, 1},
        // A subscription shows its own popup, and nothing of a pack.
        {R"({"coins": "9000", "saleData": "{\"tag\": \"subscription\"}"})", 0, 0, 0},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.reply);
        // The first row arms the bonus, which would otherwise still be on when the next row
        // expects 0.
        SunnyCoveUtils::GetInstance()->DisableLosingStreakBonus();
        // The queue keeps the events of earlier rows, so each row compares the counts before and
        // after its own purchase.
        const long coinsBefore = Count("economy/paid_source_coins/purchase/");
        const long powerUpsBefore = Count("economy/paid_source_powerups/purchase/");
        const long pointsBefore = Count("economy/paid_source_points/loyalty_rewards/");
        App().HandlePurchaseSuccess(Tree(row.reply));
        EXPECT_EQ(StreakCoins(), row.streakCoins);
        EXPECT_EQ(Count("economy/paid_source_coins/purchase/") - coinsBefore, row.coinSources);
        EXPECT_EQ(Count("economy/paid_source_powerups/purchase/") - powerUpsBefore, row.powerUpSources);
        // The second reply names no loyalty points and still reports them once, so the points
        // event goes with the pack and not with that member.
        const bool isPack = row.coinSources + row.powerUpSources > 0;
        EXPECT_EQ(Count("economy/paid_source_points/loyalty_rewards/") - pointsBefore, isPack ? 1 : 0);
    }
}

TEST_F(SCCGameDelegatePurchasesTest, TheFirstPurchaseOfARunArmsTheRevealsOnce) {
    // A player with 3 purchases on record still gets the reveals, as what matters is the first
    // purchase of the run.
    Record().monetizationCount = 3;
    App().HandlePurchaseSuccess(Tree(R"({"coins": "100"})"));
    EXPECT_TRUE(Record().triggerVipSurfacing);
    EXPECT_TRUE(velisto::UserDefaults().getBool("triggerLmSurfacing"));
    EXPECT_EQ(Record().GetMonetizationCount(), 3);

    // Cleared by hand so that a second purchase arming it again would show.
    Record().triggerVipSurfacing = false;
    App().HandlePurchaseSuccess(Tree(R"({"coins": "100"})"));
    EXPECT_FALSE(Record().triggerVipSurfacing);
}

TEST_F(SCCGameDelegatePurchasesTest, ANewPayersSecondPurchaseOfTheRunCountsAsAFirstPurchaseToo) {
    // A store that fails leaves its pack current, as a purchase that completes does.
    Host().Find<host::BillingStore>()->SetNextOutcome(host::BillingStore::Outcome::Fail);
    tarnwick::TWInAppManager& store = *tarnwick::TWInAppManager::GetInstance();
    store.BuyProduct(store.GetInAppVOWithOutPackName("coin_pack_2"), "");
    Frames(10);
    // The steps below rely on a pack being current, so the test ends here if the failed purchase
    // left none.
    ASSERT_TRUE(store.getCurrentInAppVO());
    Record().monetizationCount = 0;
    // The run takes the saved count, 0, at its first purchase; the second one finds it 0 and counts as first too.
    for (int purchase = 1; purchase <= 2; ++purchase) {
        SCOPED_TRACE(purchase);
        Record().triggerVipSurfacing = false;
        App().HandlePurchaseSuccess(Tree(R"({"coins": "100"})"));
        EXPECT_TRUE(Record().triggerVipSurfacing);
        // After the first purchase the count still reads 0; after the second it no longer does.
        EXPECT_EQ(Record().GetMonetizationCount() == 0, purchase == 1);
    }
}

TEST_F(SCCGameDelegatePurchasesTest, APackAnsweredAgainOpensTheCollectOnTheDayItsSubscriptionIsOn) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Play("dismiss\nwait saved");
    tarnwick::SubscriptionSaleManager& manager = *tarnwick::SubscriptionSaleManager::GetInstance();
    const std::int64_t now = whitelabel::PlayerService().GetCurrentServerTime();
    // The week as it was bought, its first day open; the manager has since heard that day 1 was paid.
    const auto record = [&](int nextDay, const char* status, const char* collected) {
        const std::int64_t firstDay = now - 3600;
        return R"({"packName": "gold", "subscriptionPeriod": 7, "nextCoins": 1000000, "endTime": )" +
               std::to_string(firstDay + 7 * 86400) + R"(, "nextAvailableTime": )" +
               std::to_string(firstDay + (nextDay - 1) * 86400) + R"(, "nextDay": )" + std::to_string(nextDay) +
               R"(, "status": ")" + status + R"(", "collectedDays": )" + collected + "}";
    };
    // The manager knows day 1 as collected and waits for day 2. The reply below carries the older
    // state with day 1 still open, and that must not overwrite this one.
    manager.SetActiveSubscriptionPacksFromData(Tree(record(2, "waiting", "[1]")));
    // Not the run's first purchase, whose reveals would come between.
    Record().monetizationCount = 1;
    // The sale data is itself JSON inside a string, hence the escaped quotes.
    App().HandlePurchaseSuccess(Tree(R"({"coins": "0", "alreadyApplied": true, "saleData": "{\"inappId\": \"gold\"}",
                                        "subscriptionArray": )" +
                                     record(1, "available", "[]") + "}"));
    Play("wait popup PurchaseSuccessPopup\nback");
    constexpr char kCollect[] = "User.collectSubscriptionSale";
    // Waiting for either outcome lets a wrongly sent collect request end the wait too, and the
    // count below then reports it.
    ASSERT_TRUE(
        RunUntil([&] { return velisto::DisplayInspector::Find("DayTxt") || Server().CountRequests(kCollect); }));
    // Leaves time for a collect request that comes late.
    Frames(120);
    const tarnwick::SubscriptionSaleVO* gold = manager.getSaleVOFromPackName("gold");
    ASSERT_NE(gold, nullptr);
    // Had the older state won, this would be 1 and the popup would try to collect a day already
    // paid.
    EXPECT_EQ(gold->nextDay, 2);
    EXPECT_EQ(Server().CountRequests(kCollect), 0) << "the popup counts down to day 2";
}

TEST_F(SCCGameDelegatePurchasesTest, AThanksOnShowStaysThroughAFeaturesReveal) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Play("dismiss\nwait saved");
    // Not the run's first purchase, whose own reveals would come.
    Record().monetizationCount = 1;
    App().HandlePurchaseSuccess(Tree(R"({"coins": "100"})"));
    Play("wait popup PurchaseSuccessPopup");
    const auto thanksShown = [] {
        const auto& screens = velisto::VLSScreenManager::GetInstance()->GetScreens();
        return std::any_of(screens.begin(), screens.end(), [](const auto& screen) {
            return dynamic_cast<const sunnyCove::PurchaseSuccessPopup*>(screen.Get());
        });
    };
    ASSERT_TRUE(thanksShown());
    // The curtain that raises a reveal empties the popups: the thanks of a booking went unclosed, its booking untold.
    whitelabel::WLUtility::GetInstance()->CreateCurtainRaiser("VipUnlock", 1);
    // The reveal must really be under way, or finding the thanks still there would prove nothing.
    ASSERT_TRUE(RunUntil([] { return tarnwick::TWGame::GetInstance()->getFeatureRevealInProgress(); }));
    Frames(10);
    EXPECT_TRUE(thanksShown());
}

/// The newest thanks on the screen, if any.
const sunnyCove::PurchaseSuccessPopup* ThanksOnShow() {
    const sunnyCove::PurchaseSuccessPopup* thanks = nullptr;
    // Does not stop at the first match, so the last one in the list of screens is returned.
    for (const auto& screen : velisto::VLSScreenManager::GetInstance()->GetScreens())
        if (const auto* shown = dynamic_cast<const sunnyCove::PurchaseSuccessPopup*>(screen.Get())) thanks = shown;
    return thanks;
}

/// The bookings on file of which the player has not been told: their coins, oldest first.
std::vector<std::string> UntoldCoins(const std::filesystem::path& documents) {
    // Reads the file on disk and not the manager's memory, so a booking counts as told once that
    // has been saved.
    const std::string text = test::ReadFile(documents / tarnwick::TWInAppManager::kLocalDataFile);
    std::vector<std::string> coins;
    const auto* untold = tree::Array(velisto::VLSJSONParser::ParseData(text), "untoldBookings");
    for (const EngineDictionary* entry : tree::Each<EngineDictionary>(untold))
        if (!tree::Bool(entry, "thanked")) coins.push_back(tree::Text(tree::Dictionary(entry, "booking"), "coins"));
    return coins;
}

TEST_F(SCCGameDelegatePurchasesTest, SaleBookingsAnsweredBeforeOneRefreshAreEachThankedByAThanksOfTheirOwn) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Play("dismiss\nwait saved");
    // Not the run's first purchase, whose own reveals would come.
    Record().monetizationCount = 1;
    host::BillingStore& store = *Host().Find<host::BillingStore>();
    tarnwick::TWInAppManager& manager = *tarnwick::TWInAppManager::GetInstance();
    // Three sale packs bought while every validation fails: each waits for calls to get through.
    Server().AddFault(server::Fault::Fail, "InappPurchaseV2.validateSale", 1000);
    const std::vector<std::string> packs = {"coin_pack_1", "coin_pack_2", "coin_pack_3"};
    for (const std::string& pack : packs) {
        const int tried = Server().CountRequests("InappPurchaseV2.validateSale");
        store.SetNextOutcome(host::BillingStore::Outcome::Succeed);
        manager.BuyProductWithSale(pack, "offer_" + pack, "sale.big499", "SalePopup", "", "{}", false);
        // The number of requests must rise before the next pack is bought, which shows that this
        // validation was tried and did not go through.
        ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("InappPurchaseV2.validateSale") > tried; }));
        Frames(10);
        Play("dismiss");
    }
    // The server mends, and answers all three before the record that the first answer asked for comes.
    Server().ClearFaults();
    // Follows the clearing with no frame between, so a request for the record cannot slip through
    // before it is held.
    Server().AddFault(server::Fault::Hold, "User.getData", 100);
    ASSERT_TRUE(RunUntil([&] { return UntoldCoins(Documents()).size() == 3; }));
    // The bookings spend these frames with the record still held back, which is the overlap under
    // test.
    Frames(30);
    Server().ReleaseHeldReplies();
    Server().ClearFaults();

    std::vector<std::string> left = UntoldCoins(Documents());
    ASSERT_EQ(left.size(), 3u);
    std::vector<std::string> thanked;
    // The thanks come one after another, each closing telling its own booking alone, whichever order they come in.
    for (int closed = 0; closed < 3; ++closed) {
        Play("wait popup PurchaseSuccessPopup\nwait ready Continue");
        const auto* thanks = ThanksOnShow();
        ASSERT_NE(thanks, nullptr);
        // The coins are copied before the tap, because the popup may be gone once it closes.
        const std::string shown = tree::Text(dynamic_cast<const EngineDictionary*>(thanks->Booking()), "coins");
        Play("tap Continue");
        // The pointer is just compared here and not followed, so it does not matter whether the
        // closed popup still exists.
        ASSERT_TRUE(RunUntil([thanks] { return ThanksOnShow() != thanks; }));
        const std::vector<std::string> now = UntoldCoins(Documents());
        ASSERT_EQ(now.size(), left.size() - 1) << "closing one thanks tells its own booking alone";
        // Finds the amount that now occurs less often. Comparing counts works even for equal
        // amounts: from 5, 7, 7 to 5, 7 it finds 7, where a plain search would find nothing
        // missing.
        const auto gone = std::find_if(left.begin(), left.end(), [&](const std::string& coins) {
            return std::count(now.begin(), now.end(), coins) < std::count(left.begin(), left.end(), coins);
        });
        ASSERT_NE(gone, left.end());
        EXPECT_EQ(*gone, shown) << "the booking that the closed thanks showed";
        thanked.push_back(*gone);
        // The next closing is measured against what this one left.
        left = now;
    }
    std::sort(thanked.begin(), thanked.end());
    // Equal neighbours after sorting would mean a booking thanked twice; this relies on the three
    // packs giving different amounts of coins.
    EXPECT_EQ(std::adjacent_find(thanked.begin(), thanked.end()), thanked.end()) << "each booking is thanked once";
    Play("wait popup none\nwait frames 300 never popup PurchaseSuccessPopup");
    // After the held reply and the three bookings, the server and the player's record must agree
    // on the balance.
    EXPECT_EQ(Server().GetCoins(kPlayerKey), Record().GetPrimaryCurrency());
}

TEST_F(SCCGameDelegatePurchasesTest, PowerUpPacksAreFoundByTheirIdsInTheirOwnSheetOnly) {
    SetSheet("powerUpRewards", R"([{"id": "pu_3", "name": "Trio", "count": 3, "powerupDistribution": {"dauber": 2}},
                                   {"id": "pu_10", "name": "Ten", "count": 10, "infoMessage": "Ten at once"}])");
    // The result is keyed by the id of each row, so a pack is found by pu_3 and not by its name or
    // its place in the sheet.
    EngineDictionary* rewards = App().CreateVODictionary("powerUpRewards");
    const auto* trio = tree::Object<velisto::PowerUpRewardsVO>(rewards, "pu_3");
    const auto* ten = tree::Object<velisto::PowerUpRewardsVO>(rewards, "pu_10");
    ASSERT_TRUE(trio && ten);
    EXPECT_EQ(trio->count, 3);
    EXPECT_EQ(tree::Int64(trio->powerupDistribution.Get(), "dauber"), 2);
    EXPECT_EQ(ten->infoMessage, "Ten at once");
    // The sheet name is matched with its case, and a name that the app does not build gives null
    // and not an empty dictionary.
    EXPECT_EQ(App().CreateVODictionary("PowerUpRewards"), nullptr);
    EXPECT_EQ(App().CreateVODictionary("incentives"), nullptr);
}

} // namespace
