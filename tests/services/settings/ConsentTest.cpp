/*
 * Drives the CCPA, GDPR and tracking popups by taps, against a test server whose replies can be
 * made to fail, come malformed or be held back. The fixture registers the widget factories and
 * good server answers first, then AskAsStep runs a popup as a step of the "consent" sequence.
 * Saving an answer completes the step; a refused save or a closed popup fails it, and the
 * sequencer runs it again. The tests read that outcome from two shared fields, attempts and
 * completed.
 */
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/TWUserDataManager.h"
#include "server/DevServer.h"
#include "services/settings/CCPAWidget.h"
#include "services/settings/IDFAWidget.h"
#include "tests/support/PopupTest.h"
#include "tests/support/QueuedEvents.h"
#include "ui/popups/TWCustomPopup.h"
#include "ui/popups/TWPopupManager.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// It is a CallbackTarget because it hands itself to the sequencer as the owner of both callbacks.
class Consent : public test::PopupTest, public virtual CallbackTarget {
protected:
    Consent() {
        // One widget class serves both the CCPA and the GDPR popup, told apart by the layout name
        // alone.
        game.widgets["CCPAWidget"] = [] { return CCPAWidget::Create("CCPAWidget_layout_widget"); };
        game.widgets["GDPRWidget"] = [] { return CCPAWidget::Create("GDPRWidget_layout_widget"); };
        game.widgets["IDFAWidget"] = &IDFAWidget::Create;
        Server().Answer("Privacy.setCCPA", "{\"status\":true}");
        Server().Answer("Privacy.setGDPR", "{\"status\":true}");
    }

    /// Shows the popup once, as a loading step that counts its attempts.
    void AskAsStep(const std::string& layout, const char* step) {
        velisto::TWSequenceController& sequencer = *velisto::TWSequenceController::GetInstance();
        // The first callback runs at each attempt of the step and the second when the sequence is
        // done, so attempts is 1 after the start and 2 once the step has failed.
        sequencer.AddToSequencer({this, [this] { ++attempts; }}, {this, [this] { completed = true; }}, step, "consent");
        sequencer.StartTWSequencedParallelProcess("consent", {});
        const auto popup = MakeRef<TWCustomPopup>(layout, PopupSize::Big);
        // True for "CCPAPopup" alone, and set before Show so that it is in place when the popup
        // loads.
        popup->loadGenericLayout = layout == "CCPAPopup";
        Show(popup);
    }

    // Reads the fourth parameter of the latest request to that method. One must have been sent, so
    // call it after the step has completed.
    std::string StatusSentTo(const std::string& method) {
        return test::ParseJson(Server().GetRequests(method).back().body)["params"][3].asString();
    }

    int attempts = 0;
    bool completed = false;
};

TEST_F(Consent, SendsACCPAOptOutAndStaysOpenUntilTheServerTakesIt) {
    AskAsStep("CCPAPopup", TWGameLoader::LoadingCCPA);
    Tap("RadioButton1");
    Shot("ccpa");
    // One choice is not enough to confirm: the tap queues no event.
    Tap("AcceptBtn");
    EXPECT_THAT(test::QueuedEvents(), testing::IsEmpty());

    // The fault is spent on one call, so the second tap on AcceptBtn below gets the good answer
    // from the fixture.
    Server().AddFault(server::Fault::Fail, "Privacy.setCCPA");
    for (const char* button : {"RadioButton2", "RadioButton3", "AcceptBtn"}) Tap(button);
    ASSERT_TRUE(RunUntil([&] { return attempts == 2; }));
    EXPECT_TRUE(PopupStaysOpen());
    EXPECT_TRUE(CCPAWidget::IsAsking());

    Tap("AcceptBtn");
    ASSERT_TRUE(RunUntil([&] { return completed; }));
    EXPECT_FALSE(PopupStaysOpen());
    // An opt-out is sent as "1", where the GDPR opt-in further down is sent as "0".
    EXPECT_EQ(StatusSentTo("Privacy.setCCPA"), "1");
    EXPECT_EQ(TWUserDataManager::GetInstance()->GetSubScribeEmailFlag(), "1");
    EXPECT_EQ(test::QueuedEvents().back(), "sysops/email_offer_permission/opt_out/CCPA///0/0/0");
}

TEST_F(Consent, SendsAGDPROptIn) {
    AskAsStep("GDPRPopup", TWGameLoader::LoadingGDPR);
    Tap("RadioButton1");
    Tap("RadioButton2");
    Shot("gdpr");
    Tap("ContinueBtn");
    ASSERT_TRUE(RunUntil([&] { return completed; }));
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(StatusSentTo("Privacy.setGDPR"), "0");
}

// The body runs once for each fault listed in the instantiation below.
class ConsentNotSaved : public Consent, public testing::WithParamInterface<server::Fault> {};

// Nothing is sent again by itself: an answer that is not saved, as when the call fails or its result says nothing,
// leaves the popup open with its note, the step failed, until the player confirms again.
TEST_P(ConsentNotSaved, AGDPRAnswerThatIsNotSavedWaitsForThePlayerToConfirmAgain) {
    AskAsStep("GDPRPopup", TWGameLoader::LoadingGDPR);
    EXPECT_FALSE(IsShown("SaveFailed"));
    Tap("RadioButton1");
    Tap("RadioButton2");
    Server().AddFault(GetParam(), "Privacy.setGDPR");
    Tap("ContinueBtn");
    ASSERT_TRUE(RunUntil([&] { return attempts == 2; }));
    // Leaves 300 frames for a resend to show itself; the count of requests must still be 1 after
    // them.
    Frames(300);
    EXPECT_EQ(Server().CountRequests("Privacy.setGDPR"), 1);
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(PopupStaysOpen());
    EXPECT_TRUE(IsShown("SaveFailed"));
    EXPECT_FALSE(IsShown("Intro"));
    Shot("gdpr_not_saved");

    Tap("ContinueBtn");
    ASSERT_TRUE(RunUntil([&] { return completed; }));
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(Server().CountRequests("Privacy.setGDPR"), 2);
}

INSTANTIATE_TEST_SUITE_P(FailedOrOfTheWrongShape, ConsentNotSaved,
                         testing::Values(server::Fault::Fail, server::Fault::WrongShape));

TEST_F(Consent, AsksForGDPRConsentAgainAfterTheCloseButton) {
    AskAsStep("GDPRPopup", TWGameLoader::LoadingGDPR);
    Tap("CloseBtnBigBg");
    EXPECT_FALSE(PopupStaysOpen());
    // Checked straight after the tap, with no wait: closing fails the step at once and the
    // sequencer starts its second attempt.
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(completed);
}

TEST_F(Consent, AsksForCCPAConsentAgainAfterTheBackKey) {
    AskAsStep("CCPAPopup", TWGameLoader::LoadingCCPA);
    Host().PressBack();
    Frames(2);
    EXPECT_FALSE(CCPAWidget::IsAsking());
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(attempts, 2);
    // Leaving by the back key is no answer, so nothing may reach the server.
    EXPECT_EQ(Server().CountRequests("Privacy.setCCPA"), 0);
}

TEST_F(Consent, SurvivesAReplyThatComesAfterThePopupHasGone) {
    Server().AddFault(server::Fault::Hold, "Privacy.setCCPA");
    AskAsStep("CCPAPopup", TWGameLoader::LoadingCCPA);
    for (const char* button : {"RadioButton1", "RadioButton2", "AcceptBtn"}) Tap(button);
    // Takes the popup away while its reply is held, so the reply finds no popup and must still
    // complete the step.
    TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    ASSERT_FALSE(PopupStaysOpen());
    EXPECT_TRUE(RunUntil([&] {
        // Released on every pass, because the request may not have reached the server yet at the
        // first one.
        Server().ReleaseHeldReplies();
        return completed;
    }));
}

TEST_F(Consent, ReportsTheTrackingPromptAndItsAnswer) {
    const auto popup = MakeRef<TWCustomPopup>("IDFAPopup", PopupSize::Medium);
    // No sequence is involved here: the popup is shown directly, and only its two events are
    // checked, in order.
    popup->closable = false;
    Show(popup);
    Shot("tracking_consent");
    Tap("NextBtn");
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_THAT(test::QueuedEvents(), ElementsAre("gui/tracking_consent_popup/trigger//////",
                                                  "player_action/tracking_consent_popup/next//////"));
}

} // namespace
} // namespace tarnwick
