#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/player/SunnyUserData.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "host/java/InAppHelper.h"
#include "store/purchases/PowerUpRewardsVO.h"
#include "store/purchases/TWInAppManager.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/QueuedEvents.h"

#include <algorithm>

using sunnyCove::SunnyCoveUtils;

namespace {

class SCCGameDelegatePurchasesTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        test::QueueAnalyticsEvents();
    }

    static std::int64_t StreakCoins() {
        return velisto::UserDefaults().getBool(SunnyCoveUtils::kLosingStreakEnabledKey)
                   ? velisto::UserDefaults().getLongLong(SunnyCoveUtils::kLosingStreakCoinsKey)
                   : 0;
    }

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
        SunnyCoveUtils::GetInstance()->DisableLosingStreakBonus();
        const long coinsBefore = Count("economy/paid_source_coins/purchase/");
        const long powerUpsBefore = Count("economy/paid_source_powerups/purchase/");
        const long pointsBefore = Count("economy/paid_source_points/loyalty_rewards/");
        App().HandlePurchaseSuccess(Tree(row.reply));
        EXPECT_EQ(StreakCoins(), row.streakCoins);
        EXPECT_EQ(Count("economy/paid_source_coins/purchase/") - coinsBefore, row.coinSources);
        EXPECT_EQ(Count("economy/paid_source_powerups/purchase/") - powerUpsBefore, row.powerUpSources);
        const bool isPack = row.coinSources + row.powerUpSources > 0;
        EXPECT_EQ(Count("economy/paid_source_points/loyalty_rewards/") - pointsBefore, isPack ? 1 : 0);
    }
}

TEST_F(SCCGameDelegatePurchasesTest, TheFirstPurchaseOfARunArmsTheRevealsOnce) {
    Record().monetizationCount = 3;
    App().HandlePurchaseSuccess(Tree(R"({"coins": "100"})"));
    EXPECT_TRUE(Record().triggerVipSurfacing);
    EXPECT_TRUE(velisto::UserDefaults().getBool("triggerLmSurfacing"));
    EXPECT_EQ(Record().GetMonetizationCount(), 3);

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
    ASSERT_TRUE(store.getCurrentInAppVO());
    Record().monetizationCount = 0;
    // The run takes the saved count, 0, at its first purchase; the second one finds it 0 and counts as first too.
    for (int purchase = 1; purchase <= 2; ++purchase) {
        SCOPED_TRACE(purchase);
        Record().triggerVipSurfacing = false;
        App().HandlePurchaseSuccess(Tree(R"({"coins": "100"})"));
        EXPECT_TRUE(Record().triggerVipSurfacing);
        EXPECT_EQ(Record().GetMonetizationCount() == 0, purchase == 1);
    }
}

TEST_F(SCCGameDelegatePurchasesTest, PowerUpPacksAreFoundByTheirIdsInTheirOwnSheetOnly) {
    SetSheet("powerUpRewards", R"([{"id": "pu_3", "name": "Trio", "count": 3, "powerupDistribution": {"dauber": 2}},
                                   {"id": "pu_10", "name": "Ten", "count": 10, "infoMessage": "Ten at once"}])");
    EngineDictionary* rewards = App().CreateVODictionary("powerUpRewards");
    const auto* trio = tree::Object<velisto::PowerUpRewardsVO>(rewards, "pu_3");
    const auto* ten = tree::Object<velisto::PowerUpRewardsVO>(rewards, "pu_10");
    ASSERT_TRUE(trio && ten);
    EXPECT_EQ(trio->count, 3);
    EXPECT_EQ(tree::Int64(trio->powerupDistribution.Get(), "dauber"), 2);
    EXPECT_EQ(ten->infoMessage, "Ten at once");
    EXPECT_EQ(App().CreateVODictionary("PowerUpRewards"), nullptr);
    EXPECT_EQ(App().CreateVODictionary("incentives"), nullptr);
}

} // namespace
