/*
 * Shows the popup for two error types and a cancellation, and compares its texts, its retry button
 * and its closing by the back key.
 */
#include "store/screens/PurchaseFailedPopup.h"

#include "tests/support/PopupTest.h"

using sunnyCove::PurchaseFailedPopup;

namespace {

class PurchaseFailedPopupTest : public test::PopupTest {};

TEST_F(PurchaseFailedPopupTest, AFailureOffersTryAgainAndACancelDoesNot) {
    const struct {
        int type;
        const char* heading;
        bool tryAgain;
    } cases[] = {
        {PurchaseFailedPopup::kPurchaseError, "PURCHASE ERROR", true},
        {PurchaseFailedPopup::kCoinPurchaseError, "PURCHASE ERROR", true},
        {PurchaseFailedPopup::kPurchaseCancelled, "PURCHASE CANCELLED", false},
    };
    for (const auto& c : cases) {
        Ref<tarnwick::TWPopupScreen> popup = PurchaseFailedPopup::Create(c.type, true);
        Show(popup.Get());
        EXPECT_EQ(LabelText("Heading"), c.heading) << c.type;
        EXPECT_EQ(LabelText("InfoTop"), "Don't worry, you have not been charged.") << c.type;
        EXPECT_EQ(IsShown("TryAgain"), c.tryAgain) << c.type;
        EXPECT_TRUE(PopupStaysOpen()) << c.type;
        // The key must close this popup before the next case, since labels are found by name and
        // the next popup uses the same names.
        popup->HandleBackButton();
        EXPECT_FALSE(PopupStaysOpen()) << c.type;
    }
}

} // namespace
