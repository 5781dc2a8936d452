#include "store/screens/PurchaseSuccessPopup.h"

#include "foundation/VLSNotificationCenter.h"
#include "tests/support/PopupTest.h"

using sunnyCove::PurchaseSuccessPopup;

namespace {

class PurchaseSuccessPopupTest : public test::PopupTest, public CallbackTarget {
protected:
    PurchaseSuccessPopupTest() { velisto::Observe("PURCHASE_SUCCESS", this, &PurchaseSuccessPopupTest::Count); }
    ~PurchaseSuccessPopupTest() override { velisto::StopObserving("PURCHASE_SUCCESS", this); }
    void Count() { ++announced; }

    static Ref<PurchaseSuccessPopup> Coins(int tier, std::int64_t base, std::int64_t total) {
        return MakeRef<PurchaseSuccessPopup>(base, 0, 0, tarnwick::VIPStatus{tier, 0, 0}, total, 150, true, true, false,
                                             false, false);
    }

    int announced = 0;
};

TEST_F(PurchaseSuccessPopupTest, ContinueAnnouncesThePurchaseOnceAndClosesAfterTheCountdown) {
    Ref<PurchaseSuccessPopup> popup = Coins(0, 20000, 20000);
    Show(popup);
    EXPECT_EQ(LabelText("Value"), "20,000");
    EXPECT_EQ(LabelText("RewardsValue"), "150");
    popup->HandleBackButton();
    Frames(10);
    // Pressed again while the popup waits to close: nothing more is announced or restarted.
    popup->HandleBackButton();
    Frames(2);
    EXPECT_EQ(announced, 1);
    Frames(PurchaseSuccessPopup::kCloseDelay);
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(announced, 1);
}

TEST_F(PurchaseSuccessPopupTest, AVipPlayerSeesTheBaseAmountCountUpAndCannotContinueMeanwhile) {
    Ref<PurchaseSuccessPopup> popup = Coins(2, 40000, 50000);
    Show(popup);
    EXPECT_EQ(LabelText("Value"), "40,000");
    popup->HandleBackButton();
    Frames(2);
    EXPECT_EQ(announced, 0);
    Frames(PurchaseSuccessPopup::kCountUpDelay + PurchaseSuccessPopup::kCountUpLength + 5);
    EXPECT_EQ(LabelText("Value"), "50,000");
    popup->HandleBackButton();
    Frames(2);
    EXPECT_EQ(announced, 1);
}

TEST_F(PurchaseSuccessPopupTest, APackBoughtWithCoinsShowsOnlyItsCountAndNoRewardPoints) {
    Ref<PurchaseSuccessPopup> popup = MakeRef<PurchaseSuccessPopup>(0, 3, 0, false, true);
    Show(popup);
    EXPECT_EQ(popup->getDisplayType(), 1);
    EXPECT_EQ(LabelText("Value"), "3");
    EXPECT_TRUE(IsShown("PowerupsIcon"));
    for (const char* hidden : {"CoinsAdded", "RewardsCaption", "RewardsValue"}) EXPECT_FALSE(IsShown(hidden)) << hidden;
    popup->HandleBackButton();
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(announced, 0);
}

TEST_F(PurchaseSuccessPopupTest, APowerUpPurchaseShowsTheCountAndClosesAtOnce) {
    Ref<PurchaseSuccessPopup> popup =
        MakeRef<PurchaseSuccessPopup>(0, 3, 0, tarnwick::VIPStatus{}, 0, 0, true, false, false, false, false);
    Show(popup);
    EXPECT_EQ(popup->getDisplayType(), 1);
    EXPECT_EQ(LabelText("PowerupValue"), "3");
    EXPECT_FALSE(IsShown("CoinsAdded"));
    popup->HandleBackButton();
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(announced, 0);
}

} // namespace
