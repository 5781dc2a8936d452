/*
 * Runs the countdown panel that waits for a signed-in player to verify an e-mail address. While
 * time is left, the view's update polls the server; a verified answer leads to a link request, and
 * the reply to that decides how the panel closes. When time runs out first, the player is logged
 * out and the address unlinked, in that order, before the panel returns to the accounts popup or
 * restarts loading. Replies arrive in one handler sorted by tag, and the flags for closing,
 * signing out and verified keep the update from starting a step twice.
 */
#include "features/accounts/EmailValidationWidgetView.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "core/loading/TWSequenceController.h"
#include "display/text/TWBMFontLabel.h"
#include "display/text/VLSTextFieldTTF.h"
#include "engine/base/Clock.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/PlayerReports.h"
#include "ui/popups/TWPopupTextsManager.h"

#include <algorithm>

namespace tarnwick {

using namespace velisto;
using whitelabel::PlayerService;

namespace {

constexpr char kValidationSignedInEmail[] = "EMAIL_LOGGED_IN";
// Serves both as the key in the user defaults and as the login type sent with the link request.
constexpr char kValidationEmailLogin[] = "email";
// Replies are told apart by these tags, and OnViewUnload unregisters the view under the same
// strings. A new request needs its tag in both places.
constexpr char kPollTag[] = "IsEmailVerified";
constexpr char kValidationSendTag[] = "SendEmail";
constexpr char kValidationLinkTag[] = "UpdateSocialLogin";
constexpr char kValidationLogoutTag[] = "Logout";
constexpr char kUnlinkTag[] = "UnLinkExpiredEmail";
constexpr char kParametersKey[] = "VerifyEmailPopup";
constexpr char kSendLinkButton[] = "SendLinkBtn";

constexpr int kValidationAccepted = 200;
constexpr int kResentSeconds = 300;
constexpr int kLongestBudgetThatRestarts = 299;
/// The poll count from which polls are 10 and then 30 seconds apart.
constexpr int kTenSecondsFrom = 16;
constexpr int kThirtySecondsFrom = 31;
constexpr int kAddressDrop = 10;

int64_t Now() { return engine::Clock::Seconds(); }

// Read afresh at each call, so the result turns empty once a logout has cleared the stored
// address. SignOutAndUnlink relies on that to see how far it has got.
std::string SignedInAddress() { return UserDefaults().getString(kValidationSignedInEmail); }

bool IsGameLoaded() { return TWGame::GetInstance()->getGameLoadingCompleted(); }

// Without player data this answers false, so the layout and wording for a player not linked before
// are used.
bool WasLinkedBefore() {
    const TWUserData* player = TWGame::GetUserData();
    return player && player->GetSSORewardedStatus();
}

void ShowPageViews() { whitelabel::Casino().SetVisibleHTMLViews(true); }

void ReportVerification(const std::string& label) { ReportEvent("player_action", "verification", label); }

} // namespace

EmailValidationModel::EmailValidationModel()
    : startTime(Now()), firstNamePlaceholder(PopupText("FirstNameTextField")),
      emailPlaceholder(PopupText("EmailTextField")) {}

// Seconds left, zero or negative once expired. With a budget of 300 started at second 1000, second
// 1120 gives 300 + 1000 - 1120 = 180.
std::int64_t EmailValidationModel::GetRemainingTime() const { return timeBudget + startTime - Now(); }

// The budget is whatever the player service still holds, so a panel opened again continues the
// earlier countdown: OnViewUpdate stores the remaining seconds there as it runs.
Owned<TWWidgetView> EmailValidationWidgetView::Create(EngineDictionary* keptParameters) {
    const int seconds = PlayerService().getVerifyEmailTimer();
    auto view = MakeOwned<EmailValidationWidgetView>();
    auto model = std::make_unique<EmailValidationModel>();
    if (const EngineDictionary* parameters = tree::Dictionary(keptParameters, kParametersKey)) {
        model->isImmediateVerification = tree::Bool(parameters, "ImmediateVerification");
        // Removed after reading, so that a later opening with the same dictionary does not inherit
        // the immediate mode. The flag is copied first because `parameters` belongs to the entry
        // being removed.
        keptParameters->Remove(kParametersKey);
    }
    model->fontConfigFile = "EmailVerificationWidgetFontConfig.json";
    model->timeBudget = seconds;
    model->AddLayout("VerifyEmailWidget_layout_widget", 1);
    PlayerService().setVerifyEmailTimer(seconds);
    view->nextPoll.Arm(kFirstPollSeconds);
    view->LazyInitWithModel(std::move(model));
    return view;
}

// The layout holds two variants of the message and address labels, and the player's link history
// picks one: suffix 1 if linked before, suffix 2 if not. The other variant's maker returns null,
// so both can share the same member without overwriting it.
VLSDrawable* EmailValidationWidgetView::CreateEntry(const LayoutEntry& entry) {
    const bool linkedBefore = WasLinkedBefore();
    const EntryMaker<TWBMFontLabel> skipped([](const LayoutEntry&) -> TWBMFontLabel* { return nullptr; });
    // Both resend buttons start hidden. ArrangeLayoutObjects reveals the first, and OnResent swaps
    // it for the second.
    const auto resend = [this](Weak<TWButton>& member) {
        return [this, &member](const LayoutEntry& box) {
            TWButton* button = AddButton(box, {this, &EmailValidationWidgetView::SendLinkAgainBtnClicked});
            button->SetVisible(false);
            member = button;
            return button;
        };
    };
    return Build(
        entry,
        {
            {"Label", "Title", AsLabel().Into(titleLabel)},
            {"Label", "Message1", linkedBefore ? AsLabel().Into(messageLabel) : skipped},
            {"Label", "Message2", linkedBefore ? skipped : AsLabel().Into(messageLabel)},
            {"Label", "EmailAddress", AsLabel().Into(addressLabel)},
            {"Label", "EmailAddress1", linkedBefore ? AsLabel().Into(addressLabel) : skipped},
            {"Label", "EmailAddress2", linkedBefore ? skipped : AsLabel().Into(addressLabel)},
            {"Label", "Timer", AsLabel().Into(timerLabel)},
            {"Label", "FirstName",
             [this](const LayoutEntry& box) { return firstNameField = AddField(box, Model().firstNamePlaceholder); }},
            {"Label", "Email",
             [this](const LayoutEntry& box) { return emailField = AddField(box, Model().emailPlaceholder); }},
            {"Button", "EditHereBtn",
             AsButton({this, &EmailValidationWidgetView::EditHereBtnClicked}).Into(editButton)},
            {"Button", "SendLinkAgain1Btn", resend(firstResendButton)},
            {"Button", "SendLinkAgain2Btn", resend(secondResendButton)},
            {"Button", "ContactSupport", AsButton({this, &EmailValidationWidgetView::ContactSupportBtnClicked})},
            {"Button", kSendLinkButton, AsButton({this, &EmailValidationWidgetView::SendLinkAgainBtnClicked})},
        });
}

VLSTextFieldTTF* EmailValidationWidgetView::AddField(const LayoutEntry& entry, const std::string& placeholder) {
    // A field whose font the configuration leaves out is not made.
    const std::optional<accounts::TextFieldStyle> style = accounts::TextFieldStyleFromConfig(*this, entry.name);
    // A null result leaves the member empty, which is why CheckInputDetails tests the e-mail field
    // before reading it.
    return style ? accounts::AddTextField(*this, entry, *style, placeholder, this) : nullptr;
}

void EmailValidationWidgetView::OnInitcompleted() {
    isLoaded = true;
    whitelabel::Casino().SetVisibleHTMLViews(false);
    ArrangeLayoutObjects();
    CheckInputDetails();
    // The active screen is asked for only once the game has loaded; before that a fixed origin is
    // reported.
    const std::string origin =
        IsGameLoaded() ? "open_from_" + whitelabel::GameDelegate().getActiveScreenName() : "open_from_main_lobby";
    whitelabel::TrackGUIAction("verification", "trigger", "", origin);
}

// Needs the labels to be built already: without a message label, text and address share the
// address label, and the fallback text then ends in a line break to keep them apart.
std::string EmailValidationWidgetView::ChosenMessage() const {
    const bool remindsOfLink = WasLinkedBefore() || PlayerService().getOnboardedUserStatus() != 0;
    const std::string extraBreak = messageLabel ? "" : "\n";
    if (remindsOfLink)
        return PopupTextOr("VerifyAccountEmailSentText",
                           "Please click the link on the verification email we sent to" + extraBreak);
    return PopupTextOr("VerifyAccountToRewardText",
                       "In order to collect your reward, please click the link\n on the verification email we sent to" +
                           extraBreak);
}

void EmailValidationWidgetView::ArrangeLayoutObjects() {
    if (titleLabel) titleLabel->SetText(PopupTextOr("VerifyAccountPopupTitle", "VERIFY YOUR EMAIL"));
    const std::string message = ChosenMessage();
    if (messageLabel) {
        messageLabel->SetText(message);
        if (addressLabel) addressLabel->SetText(SignedInAddress());
    } else if (addressLabel) {
        addressLabel->SetText(message + SignedInAddress());
    }
    // A message with two or more breaks pushes the address down. The reward fallback has one break
    // of its own, so it reaches two only when the message label is absent and the extra break is
    // added. The shift adds to the current position, so running this method again moves the label
    // again.
    if (addressLabel && std::count(message.begin(), message.end(), '\n') >= 2) {
        addressLabel->SetY(addressLabel->GetY() + kAddressDrop);
    }
    if (firstResendButton) firstResendButton->SetVisible(true);
    SetObjectVisible("BottomLine2", false);
}

// Runs at start and when a field gains or loses the keyboard, so the button's state follows the
// text at those moments and not at each keystroke.
void EmailValidationWidgetView::CheckInputDetails() {
    if (emailField) SetButtonEnabled(kSendLinkButton, !emailField->getString().empty());
}

// Polling

void EmailValidationWidgetView::OnViewUpdate() {
    // A panel on its way out has said its last word.
    if (isClosing) return;
    const std::int64_t remaining = Model().GetRemainingTime();
    // Stored on each update so that the count survives this view: closed with 140 seconds left,
    // the next panel is created with a budget of 140.
    PlayerService().setVerifyEmailTimer(static_cast<int>(remaining));
    // Zero already counts as expired. A verified player is exempt from the expiry below, because
    // the link request may still be on its way when the time runs out.
    if (remaining > 0) {
        CheckIsEmailVerified();
        if (timerLabel) timerLabel->SetText(TWTimeUtils::FormatTimeToHMS(remaining));
    } else if (!isVerified) {
        // The label keeps the last time that it showed.
        timerLabel = nullptr;
        SignOutAndUnlink();
    }
    if (activeTextField) activeTextField->UpdateCursor();
}

void EmailValidationWidgetView::CheckIsEmailVerified() {
    // The reply arms the next wait, through BackOff when unverified and with zero seconds after a
    // failure, so the pace is counted from answers and not from requests.
    if (nextPoll.FireIfDue()) PlayerService().IsEmailVerified(SignedInAddress(), this);
}

// Below the last stage an answer raises the count by two. Answers 1 to 7 bring it to 2 up to 14
// and wait 5 seconds, answers 8 to 15 bring it to 16 up to 30 and wait 10, and from the sixteenth,
// where the first increment gives 31, the wait stays at 30.
void EmailValidationWidgetView::BackOff() {
    ++pollCount;
    int interval = 30;
    if (pollCount < kThirtySecondsFrom) {
        ++pollCount;
        interval = pollCount >= kTenSecondsFrom ? 10 : 5;
    }
    nextPoll.Arm(interval);
}

// The pending mark is written and synchronized before the link request goes out, so it is already
// stored if the game stops before the reply. Polling ends here, and OnLinkAnswered starts it again
// if the link fails.
void EmailValidationWidgetView::OnVerified() {
    UserDefaults().setString(kValidationEmailLogin, "INCOMPLETE_SWITCHACCOUNT");
    UserDefaults().synchronize();
    PlayerService().setIsVerified(true);
    isVerified = true;
    nextPoll.Disarm();
    PlayerService().UpdateSocialLogin(kValidationEmailLogin, "", SignedInAddress(), this);
}

// Expiry

void EmailValidationWidgetView::SignOutAndUnlink() {
    // An expired panel comes here on each update, so this guard keeps a second logout from being
    // sent while one is in flight.
    if (isSigningOut) return;
    // A logout that got through has cleared the device's address: keep the one that is being unlinked.
    if (const std::string address = SignedInAddress(); !address.empty()) {
        keptAddress = address;
        isSigningOut = true;
        return PlayerService().Logout(this, true);
    }
    // With no address at all there is nothing to unlink.
    keptAddress.empty() ? CloseAndReturn() : Unlink();
}

void EmailValidationWidgetView::Unlink() {
    // Set again here because the logout reply has just cleared it, and because a retry can arrive
    // straight from SignOutAndUnlink without a new logout.
    isSigningOut = true;
    PlayerService().UnlinkExpiredEmail(keptAddress, this);
}

// Replies

void EmailValidationWidgetView::UpdateUIAfterFetchingData(const std::string& tag, bool success,
                                                          EngineDictionary* reply) {
    if (tag == kValidationLinkTag) return OnLinkAnswered(success, reply);
    if (tag == kValidationLogoutTag || tag == kUnlinkTag) {
        isSigningOut = false;
        // With the flag cleared, the next update of an expired panel tries again. If the logout
        // had succeeded and only the unlink failed, the stored address is empty and the retry goes
        // directly to Unlink with the kept one.
        if (!success) return;
        return tag == kValidationLogoutTag ? Unlink() : CloseAndReturn();
    }
    if (!success) {
        // A failed poll is sent again at once.
        if (tag == kPollTag && !isVerified) nextPoll.Arm(0);
        return;
    }
    if (tag == kPollTag) {
        whitelabel::GameDelegate().HideLoadSpinner(kPollTag);
        // Both 1 and 2 count as verified; other values slow the polling down.
        const int verified = tree::Int(reply, "verified");
        return verified == 1 || verified == 2 ? OnVerified() : BackOff();
    }
    if (tag == kValidationSendTag) OnResent();
}

void EmailValidationWidgetView::OnLinkAnswered(bool success, EngineDictionary* reply) {
    // Two statuses are checked: the outer one must be 200 before the one inside `data` is read. An
    // inner 2 or 3 just closes the panel, while other values also lead back to the accounts popup
    // or a new loading.
    if (success && tree::Int(reply, "status") == kValidationAccepted) {
        const int outcome = tree::Int(tree::Dictionary(reply, "data"), "status");
        if (outcome == 2 || outcome == 3) {
            CloseHost();
            ShowPageViews();
        } else {
            CloseAndReturn();
        }
    } else if (!success) {
        PlayerService().RemoveLoginOnContinue(kValidationEmailLogin, nullptr);
        // Undoes OnVerified after a failed request: the countdown can expire again, and polling
        // restarts with the first delay.
        isVerified = false;
        nextPoll.Arm(kFirstPollSeconds);
    }
    // Requested whatever the link reply was, with no delegate, so this view does not wait for the
    // result.
    PlayerService().UserDataRefreshServer("", nullptr);
}

void EmailValidationWidgetView::OnResent() {
    whitelabel::GameDelegate().HideLoadSpinner(kValidationSendTag);
    if (firstResendButton) firstResendButton->SetVisible(false);
    if (secondResendButton) secondResendButton->SetVisible(true);
    SetObjectVisible("BottomLine1", false);
    SetObjectVisible("BottomLine2", true);
    EmailValidationModel& model = Model();
    // The test looks at the budget the countdown started with, not at what is left. A budget of
    // 120 restarts at 300 seconds, while one of 600 runs on. After a restart the budget is 300,
    // above the limit of 299, so outside immediate verification another resend leaves the clock
    // alone.
    if (PlayerService().getIsImmediateVerification() || model.timeBudget <= kLongestBudgetThatRestarts) {
        model.startTime = Now();
        model.timeBudget = kResentSeconds;
    }
}

// Leaving

void EmailValidationWidgetView::CloseHost() {
    // Set before the parent is told to close, so that later updates neither poll, nor store the
    // countdown, nor begin the expiry.
    isClosing = true;
    if (parent) parent->TriggerClose();
}

// Before the game has loaded there is no popup to return to, so the parallel sequences are
// suspended and loading starts over. The immediate flag travels on only if the caller asks for it
// and the model has it.
void EmailValidationWidgetView::ReturnToAccounts(bool withImmediateParameter) const {
    ShowPageViews();
    if (IsGameLoaded()) {
        EngineDictionary* parameters = withImmediateParameter && Model().isImmediateVerification
                                           ? tree::MakeDictionary({{"ImmediateVerification", true}})
                                           : nullptr;
        TWGame::GetInstance()->LoadPopup("SingleSignOnPopup", true, false, parameters);
        return;
    }
    TWSequenceController::GetInstance()->SuspendAllParallelSequencer();
    TWGame::GetInstance()->InitiateLoading(true, false);
}

void EmailValidationWidgetView::CloseAndReturn() {
    CloseHost();
    ReturnToAccounts(true);
}

// The back key comes here too: left to close the popup at once, it would leave a loading that waits for this panel
// stranded, and an immediate verification's address signed in unverified.
void EmailValidationWidgetView::ClosingParent() {
    if (PlayerService().getIsImmediateVerification()) {
        closingByLogout = true;
        // The popup stays open for now: CloseAndReturn closes it once the unlink is answered with
        // success, or at once if there is no address to unlink.
        return SignOutAndUnlink();
    }
    isClosing = true;
    // The popup itself closes once every panel agrees.
    ReturnToAccounts(false);
}

void EmailValidationWidgetView::EditHereBtnClicked() {
    ReportVerification("edit_email");
    // Closing first also stops the countdown, so it cannot expire and log the player out while the
    // address is being edited.
    CloseHost();
    ShowPageViews();
    TWGame::GetInstance()->LoadPopup("EditEmailPopup", true, false);
}

void EmailValidationWidgetView::SendLinkAgainBtnClicked() {
    CloseKeyboard();
    ReportVerification("resend_email");
    PlayerService().SendEmail(this, "", true, "");
}

void EmailValidationWidgetView::ContactSupportBtnClicked() {
    whitelabel::WLUtility::GetInstance()->OpenHelpShift("restore_points", "");
    CloseHost();
    // Opened during loading, the loading waits for this panel's close and would otherwise never go on: it starts
    // again, as after the close button.
    if (!IsGameLoaded()) ReturnToAccounts(false);
}

void EmailValidationWidgetView::OnViewUnload() {
    // OnInitcompleted sets this flag, so a view that was never laid out reports no close and
    // leaves the delegates alone.
    if (!isLoaded) return;
    for (const char* tag : {kPollTag, kUnlinkTag, kValidationSendTag, kValidationLinkTag, kValidationLogoutTag}) {
        // Replies may still be due when the view goes, so it is taken off the list for each tag it
        // can be waiting on.
        PlayerService().RemoveUIRefreshDelegate(tag, this);
    }
    ReportVerification("close");
    if (activeTextField) {
        activeTextField->DetachIME();
        lift.DropNow();
    }
}

// Keyboard

void EmailValidationWidgetView::CloseKeyboard() {
    if (activeTextField) activeTextField->DetachIME();
}

bool EmailValidationWidgetView::onTextFieldAttachWithIME(VLSTextFieldTTF* field) {
    CheckInputDetails();
    activeTextField = field;
    // The two text fields of this panel take the higher field's lift; another field would get the
    // low one.
    const bool upper = field == firstNameField.Get() || field == emailField.Get();
    lift.RaiseTo(upper ? accounts::kEmailFieldLift : accounts::kLowFieldLift);
    return false;
}

bool EmailValidationWidgetView::onTextFieldDetachWithIME(VLSTextFieldTTF* field) {
    CheckInputDetails();
    lift.Lower();
    if (field) field->RemoveCursor();
    // Cleared after the cursor is removed, so OnViewUpdate stops updating a cursor for a field
    // without the keyboard.
    activeTextField = nullptr;
    return false;
}

} // namespace tarnwick
