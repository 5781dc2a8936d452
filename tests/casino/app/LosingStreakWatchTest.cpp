/*
 * Checks when a player who loses much of a bought pack is given a consolation gift. The purchase
 * data sits in the utility and not in the watch, which is why a new watch can be made for every
 * call. A round first checks the loss, which may make a gift due, and then shows a gift that is
 * due.
 */
#include "casino/app/LosingStreakWatch.h"

#include "engine/base/Clock.h"
#include "tests/support/UtilityTest.h"

#include <algorithm>

using sunnyCove::LosingStreakWatch;

namespace {

/// A player who bought 80,000 coins and had 90,000 at the next wager.
class LosingStreakWatchTest : public test::UtilityTest {
protected:
    void SetUp() override {
        UtilityTest::SetUp();
        Delegate().popupNames.insert("LoosingStreak");
        SetSheet("losingStreakBonus", R"([{"isEnabled": true, "time": 600, "lossPercent": 0.25}])");
        Utility().setPurchasedCoinAmount(80'000);
        Utility().setCoinBalanceOnPurchase(90'000);
        Utility().setCoinPackPurchaseTime(ServerTime());
    }

    /// The gifts shown so far.
    long EndRoundWith(std::int64_t coins) {
        Record().coins = coins;
        LosingStreakWatch().CheckLoss();
        LosingStreakWatch().ShowGiftIfDue();
        return std::count(Delegate().popupsMade.begin(), Delegate().popupsMade.end(), "LoosingStreak");
    }
};

TEST_F(LosingStreakWatchTest, GiftComesOnceWhenMoreThanTheShareIsLost) {
    engine::Clock::Advance(std::chrono::seconds(600));
    // The share is taken of the 80,000 bought: 90,000 - 0.25 * 80,000 = 70,000. Exactly 70,000 is
    // not yet enough, and 600 seconds is still within the time.
    EXPECT_EQ(EndRoundWith(70'000), 0);
    EXPECT_EQ(EndRoundWith(69'999), 1);
    EXPECT_EQ(EndRoundWith(10), 1);
}

TEST_F(LosingStreakWatchTest, WatchEndsAfterItsTime) {
    engine::Clock::Advance(std::chrono::seconds(601));
    EXPECT_FALSE(LosingStreakWatch().MakeGiftDue());
    EXPECT_EQ(EndRoundWith(10), 0);
    EXPECT_EQ(Utility().getCoinPackPurchaseTime(), 0);
}

TEST_F(LosingStreakWatchTest, GiftThatIsDueOutlivesTheSwitch) {
    EXPECT_TRUE(LosingStreakWatch().MakeGiftDue());
    SetSheet("losingStreakBonus", R"([{"isEnabled": false}])");
    // No coins are lost here and the bonus is off, so the gift shows purely because it was already
    // due.
    EXPECT_EQ(EndRoundWith(90'000), 1);
}

} // namespace
