/*
 * Checks the text that the gifting popup makes of a number of seconds, and then the popup itself
 * while the app runs. The fixture hands a popup to the popup manager and lets frames pass before a
 * test reads labels by name or taps. The end of the boost is a moment in server time, so the
 * countdown runs while frames pass. The manager is shared, so its queue size and the top screen
 * tell which popup is still up.
 */
#include "features/bonuses/popups/DoubleXpGiftingPopup.h"

#include "display/screens/VLSScreenManager.h"
#include "display/text/BitmapFontLabel.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWPopupManager.h"

#include <gmock/gmock.h>

namespace {

using sunnyCove::DoubleXpGiftingPopup;
using namespace tarnwick;
using namespace velisto;

constexpr int kTweenFrames = 35;

TEST(DoubleXpGiftingPopupTime, HoursUnderADayAndWholeDaysRoundedUp) {
    // Zero and negative times give no text. 3725 is 1 * 3600 + 2 * 60 + 5, hence 01:02:05. From
    // 86400 on, days are counted and a started day counts in full, so one second more already
    // reads 2 Days.
    const std::pair<std::int64_t, const char*> rows[] = {
        {0, ""},          {-5, ""},          {3725, "01:02:05"}, {86399, "23:59:59"},
        {86400, "1 Day"}, {86401, "2 Days"}, {172800, "2 Days"}, {172801, "3 Days"},
    };
    for (const auto& [seconds, shown] : rows) EXPECT_EQ(DoubleXpGiftingPopup::ConvertTimeToString(seconds), shown);
}

class DoubleXpGiftingPopupTest : public test::UtilityTest {
protected:
    Ref<DoubleXpGiftingPopup> Open(int multiplier, std::int64_t secondsLeft, const std::string& message = {}) {
        auto popup = MakeRef<DoubleXpGiftingPopup>(multiplier, ServerTime() + secondsLeft, message);
        TWPopupManager::GetInstance()->AddPopup(popup);
        Frames(kTweenFrames);
        return popup;
    }

    static std::string Text(const DoubleXpGiftingPopup& popup, const std::string& label) {
        // A missing label gives "(none)", so the comparison fails with a readable text instead of
        // reading through null.
        const auto* found = popup.GetLayoutObjectByName<BitmapFontLabel>(label);
        return found ? found->GetText() : "(none)";
    }

    bool RunUntilClosed() {
        return RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); });
    }
};

TEST_F(DoubleXpGiftingPopupTest, ShowsTheMultiplierAndCountsTheBoostDown) {
    const auto popup = Open(3, 3725);
    EXPECT_EQ(popup->GetLayoutObjectByName("XpAnim")->GetFrame(), 1);
    EXPECT_EQ(Text(*popup, "SubTitle1"), "SPIN TO");
    EXPECT_EQ(Text(*popup, "SubTitle2"), "LEVEL UP!");
    EXPECT_EQ(Text(*popup, "SubTitle3"), "3x FASTER");
    // The last digit is left open because Open has already let frames pass on the 3725 seconds:
    // 01:02:05 may read 01:02:04 by now.
    EXPECT_THAT(Text(*popup, "Timer"), testing::StartsWith("01:02:0"));
    Shot("double_xp_gifting");

    Tap("PlayNow");
    EXPECT_TRUE(RunUntilClosed());
}

TEST_F(DoubleXpGiftingPopupTest, AGiftMessageTakesTheSubtitleAndAnEndedBoostClosesOnce) {
    const auto popup = Open(1, 3, "Enjoy double XP on us!");
    EXPECT_EQ(popup->GetLayoutObjectByName("XpAnim")->GetFrame(), 0);
    EXPECT_EQ(Text(*popup, "SubTitle"), "Enjoy double XP on us!");

    // The boost runs out while the popup is up: it closes by itself, and only once, leaving the one shown over it.
    const auto other = MakeRef<DoubleXpGiftingPopup>(2, ServerTime() + 3600, "");
    TWPopupManager::GetInstance()->AddPopup(other);
    ASSERT_TRUE(RunUntil([] { return TWPopupManager::GetInstance()->GetPopupQueueSize() == 1; }));
    // These further frames give a second close the time to show: it would take the other popup
    // away and the queue would no longer hold one.
    Frames(kTweenFrames);
    EXPECT_EQ(TWPopupManager::GetInstance()->GetPopupQueueSize(), 1);
    EXPECT_EQ(VLSScreenManager::GetInstance()->GetTopScreen(), other.Get());
}

} // namespace
