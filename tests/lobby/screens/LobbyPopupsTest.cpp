/*
 * Checks when the lobby's small popups close: the tooltip by a tap outside it or by its own timer,
 * the VIP bubbles by their timers. Each test shows a popup, lets a number of frames pass or taps
 * at fixed stage coordinates, and then asks whether it is still open. The frame counts bracket
 * each closing time, so changing a popup's duration means changing them too.
 */
#include "foundation/VLSNotificationCenter.h"
#include "lobby/screens/GenericTooltip.h"
#include "lobby/screens/VIPBubblePopups.h"
#include "tests/support/PopupTest.h"
#include "ui/popups/TWPopupManager.h"

namespace {

using LobbyPopupsTest = test::PopupTest;

// The tooltip's bubble is centred at (440, 200).
TEST_F(LobbyPopupsTest, ATooltipShowsItsTextAndStaysForATapOnTheBubble) {
    Show(MakeRef<tarnwick::GenericTooltip>("Opens at level 10", "GoldParlorFontConfig.json", false));
    EXPECT_EQ(LabelText("Message"), "Opens at level 10");
    EXPECT_TRUE(IsShown("Message"));
    // This tap lands on the bubble's centre and must not close it; the one at (100, 100) falls
    // outside and must.
    TapAt(440, 200);
    EXPECT_TRUE(PopupStaysOpen());
    TapAt(100, 100);
    EXPECT_FALSE(PopupStaysOpen());
}

TEST_F(LobbyPopupsTest, ATooltipIgnoresTapsWhileItGrowsAndClosesOnceByItself) {
    int closings = 0;
    // Registered before the tooltip exists, so that no closing notice can be missed.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->addObserver(Count(closings),
                                                                            tarnwick::GenericTooltip::kClosing);
    const auto tooltip = MakeRef<tarnwick::GenericTooltip>("Opens at level 10", "GoldParlorFontConfig.json", false);
    tarnwick::TWPopupManager::GetInstance()->AddPopup(tooltip);
    // Three frames leave the tooltip still growing, so the outside tap that would otherwise close
    // it has no effect.
    Frames(3);
    TapAt(100, 100);
    EXPECT_TRUE(PopupStaysOpen());

    Frames(460);
    EXPECT_TRUE(PopupStaysOpen());
    Frames(60);
    // Asks an expired tooltip to close again: the count must stay at one, so a late call may not
    // post a second notice. The local reference keeps the tooltip alive for this call.
    tooltip->ClosePopUp();
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(closings, 1);
}

// The reward bubble is still open after 60 frames and gone 40 later. The info bubble lasts longer,
// past 200 frames but not another 100, and the tap at (420, 196) does not cut it short.
TEST_F(LobbyPopupsTest, TheVIPBubblesCloseByThemselvesAfterTheirTime) {
    Show(MakeRef<sunnyCove::VIPRewardPopup>(false));
    Frames(60);
    EXPECT_TRUE(PopupStaysOpen());
    Frames(40);
    EXPECT_FALSE(PopupStaysOpen());

    Show(MakeRef<sunnyCove::VIPInfoPopup>(false));
    TapAt(420, 196);
    Frames(200);
    EXPECT_TRUE(PopupStaysOpen());
    Frames(100);
    EXPECT_FALSE(PopupStaysOpen());
}

} // namespace
