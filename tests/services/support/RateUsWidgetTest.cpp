/*
 * Shows the rating widget inside a small hosting popup and follows both answers: a happy player
 * goes to the store, an unhappy one to a feedback form. The widget tells its delegate when the
 * flow is over, and the host closes itself.
 */
#include "services/support/RateUsWidget.h"

#include "services/ads/TWPlacementManager.h"
#include "services/support/AppRating.h"
#include "tests/support/PopupTest.h"
#include "tests/support/QueuedEvents.h"

namespace velisto {
namespace {

using test::QueuedEvents;
using testing::ElementsAre;

class HostingPopup : public tarnwick::TWPopupScreen, public RateUsWidgetViewDelegate {
public:
    void LoadContent() override {
        TWPopupScreen::LoadContent();
        AddTouchableWidget(RateUsWidgetView::Create("https://store", this));
    }
    void NotifyRatingFlowComplete() override { ClosePopUp(); }
};

class RateUs : public test::PopupTest {
protected:
    RateUs() {
        // Set before Show, because the trigger event queued on showing already carries "big_win".
        TWPlacementManager::GetInstance()->setTriggeredPlacementName("big_win");
        Show(MakeRef<HostingPopup>());
    }
};

TEST_F(RateUs, SendsAHappyPlayerToTheStore) {
    Shot("rate_us");
    Tap("YesBtn");
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(Java().CallsTo("OpenURL").at(0).Text(0), "https://store");
    EXPECT_TRUE(HasRatedThisVersion());
    EXPECT_THAT(QueuedEvents(), ElementsAre("gui/having_fun_popup/trigger/big_win///0/0/0",
                                            "player_action/having_fun_popup/happy/big_win/////"));
}

TEST_F(RateUs, ReportsFeedbackInTheFormsOrderAndSaysThanks) {
    // Ticked as 3 and then 1, but reported as [1,3], with the reasons listed in the same order.
    for (const char* button : {"NoBtn", "RadioBtn3", "RadioBtn1"}) Tap(button);
    Shot("rate_us_feedback");
    Tap("ThanksBtn");
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(QueuedEvents().back(),
              "player_action/give_us_feedback_popup/submit/big_win/[1,3]/[few_coins,many_popups]///");
    EXPECT_THAT(game.requestedPopups, ElementsAre("PurchaseCancelledFeedbackThanks"));
    EXPECT_FALSE(HasRatedThisVersion());
}

TEST_F(RateUs, CanOnlyBeClosedWhileNothingIsTicked) {
    // The second tap on RadioBtn2 unticks it, so ThanksBtn has nothing to submit and the form
    // stays.
    for (const char* button : {"NoBtn", "RadioBtn2", "RadioBtn2", "ThanksBtn"}) Tap(button);
    EXPECT_TRUE(PopupStaysOpen());
    Tap("FeedbackCloseBtn");
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(QueuedEvents().back(), "player_action/give_us_feedback_popup/close/big_win/////");
    // Closing without feedback asks for no thank-you popup.
    EXPECT_THAT(game.requestedPopups, testing::IsEmpty());
}

} // namespace
} // namespace velisto
