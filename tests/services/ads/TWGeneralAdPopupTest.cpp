/*
 * Opens the rewarded-ad popup in its different types and checks what it tells its delegates, shows
 * on its labels and reports to analytics. Each test builds the popup from a JSON text through
 * Open, then taps, presses back or moves the game's clock, and runs a few frames so that the popup
 * can react. Two recording delegates, one for the ad's answers and one for the daily challenge,
 * keep what they hear in order. Since opening already produces an answer, a test has to choose
 * whether it clears the record before or after Open.
 */
#include "services/ads/TWGeneralAdPopup.h"

#include "engine/base/Clock.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "services/ads/TWAdActionTriggeredDelegate.h"
#include "tests/support/PopupTest.h"
#include "tests/support/QueuedEvents.h"

namespace velisto {
namespace {

using tarnwick::TWGeneralAdWidget;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the popup told it, in order.
class Answers : public tarnwick::TWAdActionTriggeredDelegate {
public:
    void ContinueBtnClicked(int, int) override { heard.push_back("continue"); }
    void CloseBtnClicked(int, int) override { heard.push_back("close"); }
    void ShowAdtimedOut() override { heard.push_back("timeout"); }
    void ViewLoaded() override { heard.push_back("loaded"); }
    std::vector<std::string> heard;
};

// Collects the names under which a popup reports its close to the daily challenge. An empty list
// means it was not told at all.
class DailyChallenge : public tarnwick::TWDailyChallengePopupDelegate {
public:
    void CloseButtonClicked(std::string name) override { closed.push_back(std::move(name)); }
    std::vector<std::string> closed;
};

EngineDictionary* Data(const std::string& json) { return tree::Dictionary(VLSJSONParser::ParseData(json)); }

// Two rewards with explicit slots: the priority puts coin in slot 0 and Xp in slot 1.
constexpr const char* kReward = R"({"title": "WELL DONE!", "subTitle": "Here is your reward",
    "rewards": {"coin": 500, "Xp": 20}, "rewardPriority": {"coin": 0, "Xp": 1}})";

class WatchAdPopup : public test::PopupTest {
protected:
    // Can be called repeatedly within a test. A popup still up from the previous call is closed
    // and given 30 frames to leave, so that the lookups by name that follow do not meet two popups
    // at once.
    void Open(const std::string& json, int type) {
        if (popup && PopupStaysOpen()) {
            popup->ClosePopUp();
            Frames(30);
        }
        popup = MakeRef<TWGeneralAdPopup>(Data(json), &answers, type, &challenge);
        Show(popup.Get());
    }

    // The popup is handed the addresses of these two recorders. They are declared before its
    // reference, so they are destroyed after that reference is released.
    Answers answers;
    DailyChallenge challenge;
    Ref<TWGeneralAdPopup> popup;
};

// Each row opens one popup and tries several ways of answering it. In the first row Collect is
// heard as continue, and the back key, the close button and the expired countdown that follow add
// nothing. The back key on its own counts as close.
TEST_F(WatchAdPopup, OnlyTheFirstOfContinueCloseBackAndTimeOutActs) {
    struct Row {
        int type;
        std::vector<std::string> steps;
        std::vector<std::string> heard;
    };
    const std::vector<Row> rows = {
        {1, {"Collect", "back", "CloseBtn"}, {"loaded", "continue"}},
        {1, {"CloseBtn", "back", "Collect"}, {"loaded", "close"}},
        {1, {"back", "back", "Collect"}, {"loaded", "close"}},
        {0, {"WatchAd", "back"}, {"loaded", "continue"}},
    };
    for (const Row& row : rows) {
        // Cleared before opening, because the popup reports loaded while it opens and each row
        // expects that entry first.
        answers.heard.clear();
        Open(R"({"timer": 2, "rewards": {"coin": 500}})", row.type);
        for (const std::string& step : row.steps) {
            // Back is a key press in the script language; other steps are names of nodes to tap.
            step == "back" ? Play("back") : Tap(step);
            Frames(2);
        }
        // The countdown runs out while a reward popup lingers: that answers nothing either.
        engine::Clock::Advance(std::chrono::seconds(5));
        // Long enough for a reward popup, which stays thirty frames after its answer, to be gone
        // before the check below.
        Frames(40);
        EXPECT_EQ(answers.heard, row.heard) << row.steps.front();
        EXPECT_FALSE(PopupStaysOpen());
    }
}

// The wait is checked from both sides: after 20 frames the popup is not yet exiting, and after 35
// it is gone. A confirmation popup has no such wait and is exiting one frame after its close
// button.
TEST_F(WatchAdPopup, ARewardPopupLingersThirtyFramesAndTellsNoDailyChallenge) {
    Open(kReward, TWGeneralAdWidget::RewardPopup);
    Tap("Collect");
    Frames(20);
    EXPECT_FALSE(popup->getExitingPopUp());
    Frames(15);
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_THAT(challenge.closed, IsEmpty());

    Open(kReward, TWGeneralAdWidget::ConfirmationPopup);
    Tap("CloseBtn");
    Frames(1);
    EXPECT_TRUE(popup->getExitingPopUp());
    EXPECT_THAT(challenge.closed, ElementsAre("AdNotReadyPopup"));
}

TEST_F(WatchAdPopup, TheCountdownShowsItsSecondsAndEndsOnce) {
    // The setting belongs to the clock, not to the fixture, so it is undone at the end of the
    // test.
    engine::Clock::SetFrozen(true);
    Open(R"({"timer": 10, "preTimerText": "Ends in "})", TWGeneralAdWidget::ConfirmationPopup);
    // Growing in takes a moment of the game's clock.
    const std::string shown = LabelText("Timer");
    // Stops the test if the prefix is missing, since the next line cuts it off and parses the
    // rest.
    ASSERT_THAT(shown, testing::StartsWith("Ends in 0"));
    // Parsed as decimal, so the leading zero is harmless: 09 gives 9, and one second later the
    // label has to read 08.
    const int left = std::stoi(shown.substr(std::string("Ends in ").size()));
    engine::Clock::Advance(std::chrono::seconds(1));
    Frames(1);
    EXPECT_EQ(LabelText("Timer"), "Ends in 0" + std::to_string(left - 1));
    EXPECT_THAT(answers.heard, ElementsAre("loaded"));
    // One of these seconds has already passed, so this overshoots the end by one. The popup still
    // reports a single timeout.
    engine::Clock::Advance(std::chrono::seconds(left));
    Frames(3);
    EXPECT_THAT(answers.heard, ElementsAre("loaded", "timeout"));
    EXPECT_FALSE(PopupStaysOpen());
    engine::Clock::SetFrozen(false);

    // Only the seconds within the minute are shown, padded to two digits: 75 is one minute and 15
    // seconds, so it gives 15.
    EXPECT_EQ(TWGeneralAdWidget::FormatTimeForDisplay(9), "09");
    EXPECT_EQ(TWGeneralAdWidget::FormatTimeForDisplay(75), "15");
}

TEST_F(WatchAdPopup, TheCountdownStopsAtContinue) {
    Open(R"({"timer": 10, "preTimerText": "Ends in ", "rewards": {"coin": 500}})",
         TWGeneralAdWidget::ConfirmationPopup);
    Shot("watch_ad_offer");
    Tap("WatchAd");
    const std::string stopped = LabelText("Timer");
    // Twice the countdown's length, so a timer still running would both change the label and
    // report a timeout.
    engine::Clock::Advance(std::chrono::seconds(20));
    Frames(2);
    EXPECT_EQ(LabelText("Timer"), stopped);
    EXPECT_THAT(answers.heard, ElementsAre("loaded", "continue"));
}

TEST_F(WatchAdPopup, OneRewardHasTheSingleFrameAndSeveralTheirSlots) {
    // A lone reward uses its own set of nodes, and the numbered slots of the combined layout stay
    // hidden. Its amount is grouped in thousands.
    Open(R"({"rewards": {"coin": 5000}})", TWGeneralAdWidget::RewardPopup);
    EXPECT_TRUE(IsShown("SingleRewardBg") && IsShown("SingleRewardIcon0"));
    EXPECT_FALSE(IsShown("RewardIcon0") || IsShown("CombinationRewardBg"));
    EXPECT_EQ(LabelText("SingleRewardType0"), "5,000");
    Shot("watch_ad_single_reward");

    Open(kReward, TWGeneralAdWidget::RewardPopup);
    EXPECT_TRUE(IsShown("CombinationRewardBg") && IsShown("RewardIcon0") && IsShown("RewardIcon1"));
    EXPECT_EQ(LabelText("RewardTypeLabel0"), "500");
    EXPECT_EQ(LabelText("RewardTypeLabel1"), "20");
    EXPECT_EQ(LabelText("Title"), "WELL DONE!");
    Shot("watch_ad_two_rewards");

    // A reward with no slot of its own takes the first.
    Open(R"({"rewards": {"Xp": 70, "coin": 1}, "rewardPriority": {"coin": 1}})", TWGeneralAdWidget::RewardPopup);
    EXPECT_EQ(LabelText("RewardTypeLabel0"), "70");
    EXPECT_EQ(LabelText("RewardTypeLabel1"), "1");
}

TEST_F(WatchAdPopup, ATapOffTheCloseButtonsCornerWithinItsOwnSizeCloses) {
    // Three quarters of its size past its right and top edges: in margins of its size, past margins of half of it.
    for (const int type : {TWGeneralAdWidget::ConfirmationPopup, TWGeneralAdWidget::RewardPopup,
                           TWGeneralAdWidget::AdUnavailablePopup}) {
        Open(kReward, type);
        // Cleared after opening this time, which drops the loaded entry and leaves only the answer
        // to the tap.
        answers.heard.clear();
        // The offsets are in button sizes from its centre: half a size reaches the edge, and three
        // quarters more make 1.25.
        TapBeside("CloseBtn", 1.25f, 1.25f);
        Frames(2);
        EXPECT_THAT(answers.heard, ElementsAre("close")) << type;
    }
}

// Here showing and closing are themselves the events, and the queue has to hold exactly these two.
// The popup opens from empty data.
TEST_F(WatchAdPopup, PopupsThatPlayNoVideoReportTheirShowingAndTheirClose) {
    Open("{}", TWGeneralAdWidget::MaxAdLimitPopup);
    Shot("watch_ad_max_limit");
    Tap("CloseBtn");
    Frames(2);
    EXPECT_THAT(test::QueuedEvents(),
                ElementsAre("gui/max_ad_limit/trigger////0/0/0", "gui/max_ad_limit/close////0/0/0"));
}

} // namespace
} // namespace velisto
