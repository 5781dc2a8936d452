/*
 * Checks popup text lookup: a known key gives its text, line break included, while an unknown key
 * gives an empty string or the caller's fallback.
 */
#include "ui/popups/TWPopupTextsManager.h"

#include "tests/support/PopupTest.h"

namespace tarnwick {
namespace {

using PopupTexts = test::PopupTest;

TEST_F(PopupTexts, GiveTheSheetsTextWithItsLineBreaksAndTheFallbackOnlyForAKeyItLacks) {
    EXPECT_EQ(PopupTextOr("feedbackThanksPopupTitle", "THANKS"), "Thank you for\nyour feedback!");
    EXPECT_EQ(PopupText("NoSuchTextKey"), "");
    EXPECT_EQ(PopupTextOr("NoSuchTextKey", "THANKS"), "THANKS");
}

} // namespace
} // namespace tarnwick
