/*
 * Plays the gift box popup through real taps and through raw touch calls, with the casino mock
 * counting what is paid. Open has to come first, since the label reader and the tests work on the
 * popup that it stores. One test picks a box and follows the popup to its own close, the other
 * checks that a broken press pays nothing and leaves the popup up.
 */
#include "features/bonuses/popups/LosingStreakGiftPopup.h"

#include "display/text/BitmapFontLabel.h"
#include "tests/support/NotificationCounter.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWPopupManager.h"

using namespace sunnyCove;
using testing::_;

namespace {

class LosingStreakTest : public test::UtilityTest {
protected:
    LosingStreakGiftPopup& Open() {
        popup = MakeRef<LosingStreakGiftPopup>(10000, false);
        tarnwick::TWPopupManager::GetInstance()->AddPopup(popup);
        Frames(35);
        return *popup;
    }

    std::string Text(const std::string& label) const {
        return popup->GetLayoutObjectByName<velisto::BitmapFontLabel>(label)->GetText();
    }

    bool RunUntilClosed() {
        return RunUntil([] { return tarnwick::TWPopupManager::GetInstance()->PollIdleStatus(); });
    }

    Ref<LosingStreakGiftPopup> popup;
};

TEST_F(LosingStreakTest, AnyPickedBoxPaysTheAmountOnceAndThePopupClosesByItself) {
    test::NotificationCounter collected(LosingStreakGiftPopup::kCollected);
    EXPECT_CALL(casino, AddPrimaryCurrency(10000)).Times(1);
    Open();
    EXPECT_EQ(Text("Title"), "The tide will turn!");
    EXPECT_EQ(Text("Headline"), "Pick a gift box for free coins.");
    Shot("LosingStreakGift");
    // Going back before a pick must not close the popup, as the boxes are tapped right after it.
    popup->HandleBackButton();

    Tap("GiftBox3");
    // A second box tapped after the first must not pay again; the single expected call of 10000
    // would catch it.
    Tap("GiftBox1");
    Frames(120);
    EXPECT_EQ(Text("RewardText3"), "10,000");
    EXPECT_EQ(Text("Headline"), "These coins are on the house.");
    Shot("LosingStreakGiftPicked");
    ASSERT_TRUE(RunUntilClosed());
    Frames(2);
    EXPECT_EQ(collected.count, 1);
}

TEST_F(LosingStreakTest, SlidingOffABoxCancelsThePress) {
    EXPECT_CALL(casino, AddPrimaryCurrency(_)).Times(0);
    Open();
    // Box 2 stands at (284, 130) points; touches come in pixels.
    popup->HandleTouchAtX(2 * 284, 2 * 130);
    // The finger goes down on the box, leaves it downwards from 130 to 260 points, which is 260 to
    // 520 pixels, and is lifted there.
    popup->HandleTouchMoveAtX(2 * 284, 2 * 260);
    popup->HandleTouchEndAtX(2 * 284, 2 * 260);
    // A lift back over the box, with no new touch before it, must not count as a pick either.
    popup->HandleTouchEndAtX(2 * 284, 2 * 130);
    Frames(450);
    EXPECT_FALSE(tarnwick::TWPopupManager::GetInstance()->PollIdleStatus());
}

} // namespace
