#include "casino/app/SCCGameDelegate.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSUserDefaults.h"
#include "store/sales/TWSalesVO.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/MockCasino.h"
#include "tests/support/QueuedEvents.h"

#include <algorithm>

using namespace tarnwick;
using namespace whitelabel;
using testing::_;

namespace {

class WLGameDelegateHooksTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        appCasino = Casino().GetCasinoInterface();
        Casino().SetCasinoInterface(&casino);
        test::QueueAnalyticsEvents();
    }
    void TearDown() override { Casino().SetCasinoInterface(appCasino); }

    testing::NiceMock<test::MockCasino> casino;
    TWCasinoInterface* appCasino = nullptr;
};

TEST_F(WLGameDelegateHooksTest, OnlyCollectedCoinsAreCreditedAndTheForcedUpdateRewardIsReportedOnce) {
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(500));
    EXPECT_CALL(casino, AddPrimaryCurrency(700));
    App().CollectRewardNotifyAll("COINS", "DailyBonus", 500, RewardCollectionState::Default);
    App().CollectRewardNotifyAll("COINS", "DailyBonus", 700, RewardCollectionState::ForceUpdate);
    App().CollectRewardNotifyAll("coins", "ForceUpdateRewardCollectionWidget", 900, RewardCollectionState::Default);
    testing::Mock::VerifyAndClearExpectations(&casino);

    velisto::UserDefaults().setBool(true, "FORCE_UPDATE_REWARD_AVAILABLE");
    EXPECT_CALL(casino, AddPrimaryCurrency(_)).Times(0);
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(_)).Times(0);
    App().CollectRewardNotifyAll("COINS", "ForceUpdateRewardCollectionWidget", 2'000,
                                 RewardCollectionState::AlreadyCredited);
    EXPECT_FALSE(velisto::UserDefaults().getBool("FORCE_UPDATE_REWARD_AVAILABLE", true));
    const std::vector<std::string> events = test::QueuedEvents();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& line) {
                                return line.starts_with("economy/free_source_coins/force_update_reward/2000/");
                            }),
              1);
}

TEST_F(WLGameDelegateHooksTest, ASaleOfAnUnknownKindOpensNoCart) {
    const Ref<TWSalesVO> sale = TWBasicVO::Build<TWSalesVO>(tree::MakeDictionary({{"type", "NoSuchCart"}}));
    EXPECT_FALSE(App().LoadSaleCart(sale.Get(), "lobby", true));
    EXPECT_FALSE(App().getActiveCartToLoad().isPopup);
    EXPECT_FALSE(App().LoadSaleCart(nullptr, "lobby", false));
    // Queued by name, the cart waits for the popup factory like any other popup.
    EXPECT_TRUE(App().LoadSaleCart(sale.Get(), "lobby", false));
    EXPECT_TRUE(App().getActiveCartToLoad().isPopup);
    EXPECT_EQ(App().getActiveCartToLoad().salesVO.Get(), sale.Get());
}

} // namespace
