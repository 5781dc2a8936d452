/*
 * Opens the club support popup over the lobby and checks, button by button, what reaches the Java
 * side, which analytics event is queued and whether the popup stays. SetUp brings the game to a
 * clear lobby and starts queueing events, Open shows the popup, and Reported counts the queued
 * events for one button.
 */
#include "features/loyalty/GClubSupport.h"

#include "tests/support/AppGameTest.h"
#include "tests/support/QueuedEvents.h"
#include "ui/popups/TWPopupManager.h"

namespace {

class GClubSupportTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
        test::QueueAnalyticsEvents();
    }

    void Open() {
        // The created reference is a temporary that ends with this statement; from then on the
        // popup lives by the manager's hold on it.
        tarnwick::TWPopupManager::GetInstance()->AddPopup(sunnyCove::GClubSupport::Create("clubg_faq").Get(), true);
        Play("wait popup GClubSupport\nwait ready ForgotMyNumber");
    }

    static int Reported(const std::string& label) {
        const std::vector<std::string> events = test::QueuedEvents();
        // Matches only the start of the line, so whatever follows the double slash does not affect
        // the count.
        const std::string start = "player_action/property_number/" + label + "/open_from_main_lobby//";
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const std::string& line) { return line.starts_with(start); }));
    }
};

TEST_F(GClubSupportTest, EachButtonReportsItselfAndOnlyCloseLeaves) {
    Open();
    Play("tap ForgotMyNumber\nwait frames 5\ntap ForgotMyNumber\nwait frames 5\nexpect popup GClubSupport");
    // An ASSERT, because back() on an empty list would be undefined.
    ASSERT_EQ(Java().CallsTo("OpenURL").size(), 2U);
    EXPECT_EQ(Java().CallsTo("OpenURL").back().Text(0), "https://www.sunnycove.test/club/contact");
    EXPECT_EQ(Reported("forgot_number"), 2);
    Play("tap CloseBtn\nwait popup none");
    EXPECT_EQ(Reported("close"), 1);

    // The support pages open over the game, and the popup waits under them.
    Open();
    Play("tap MoreQuestions\nwait frames 5\nexpect popup GClubSupport");
    ASSERT_EQ(Java().CallsTo("showFAQSection").size(), 1U);
    EXPECT_EQ(Java().CallsTo("showFAQSection").back().Text(0), "clubg_faq");
    EXPECT_EQ(Reported("questions"), 1);
}

// The players-club form opens the help over itself and waits beneath it, with what the player typed.
TEST_F(GClubSupportTest, ClosingTheHelpReturnsToTheClubFormBeneathIt) {
    Play("tap RewardBtn\nwait popup GClubConnect\nwait ready ContactSupport\ntap ContactSupport\nwait popup "
         "GClubSupport");
    // Two visible popups show that the form was kept under the help and not replaced by it.
    EXPECT_EQ(tarnwick::TWPopupManager::GetInstance()->getVisiblePopUpCount(), 2);
    // The 30 frames after the form is back would reveal it closing along with the help.
    Play("wait ready CloseBtn\ntap CloseBtn\nwait popup GClubConnect\nwait frames 30\nexpect popup GClubConnect");
}

TEST_F(GClubSupportTest, WithoutAContactPageTheForgottenNumberIsReportedAndThePopupStays) {
    SetSheet("mobileDefaults", R"([{"clubgContactUsURL": ""}])");
    Open();
    Play("tap ForgotMyNumber\nwait frames 30\nexpect popup GClubSupport");
    EXPECT_TRUE(Java().CallsTo("OpenURL").empty());
    Play("wait error GClubSupport");
    // The tap is counted although no page was opened, so reporting it must not depend on the
    // opening.
    EXPECT_EQ(Reported("forgot_number"), 1);
}

} // namespace
