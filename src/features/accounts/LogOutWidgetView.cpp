/*
 * Shows the signed-in e-mail address with its log-out button, and follows up an address whose
 * verification is pending. Replies from the player service arrive in UpdateUIAfterFetchingData,
 * told apart by tag: a sent mail arms a timed check, OnViewUpdate fires it, a verified answer asks
 * for the login to be linked, and a successful link arranges the panel again. The parts are
 * created hidden, and ArrangeLayoutObjects reveals those that the stored address and the verified
 * flag call for.
 */
#include "features/accounts/LogOutWidgetView.h"

#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/PlayerReports.h"
#include "ui/popups/GenericInfoWidget.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {
namespace {

using namespace velisto;

// These tags are matched against replies and withdrawn in OnViewUnload; a new kind of request
// needs its tag in both places.
constexpr const char* kLogOutSendTag = "SendEmail";
constexpr const char* kCheckTag = "IsEmailVerified";
constexpr const char* kLogOutLinkTag = "UpdateSocialLogin";
constexpr const char* kSignedInEmailKey = "EMAIL_LOGGED_IN";

using whitelabel::PlayerService;

std::string SignedInEmail() { return UserDefaults().getString(kSignedInEmailKey); }

template <class T>
void Show(const Weak<T>& object, bool visible) {
    if (object) object->SetVisible(visible);
}

} // namespace

Owned<TWWidgetView> LogOutWidgetView::Create() {
    auto model = MakeModel<GenericInfoWidgetModel>("LogOutWidget_layout_widget", nullptr);
    model->fontConfigFile = "SingleSignOnWidgetFontConfig.json";
    Owned<LogOutWidgetView> view = MakeWidget<LogOutWidgetView>(std::move(model));
    // Registered to go with its view, as the container's is. Registered to stay, it would outlive the popup: nothing
    // ever removes it, so every opening of the popup would leave one more controller behind for good, and a late reply
    // (a link confirmed after the popup closed) would still find one under this name whose view was gone. The e-mail
    // form's replies find it by name just the same while the popup is open.
    TWWidgetsManager::Register<LogoutWidgetController>(view.get(), LogoutWidgetController::kName, true);
    return view;
}

VLSDrawable* LogOutWidgetView::CreateEntry(const LayoutEntry& entry) {
    return Build(
        entry,
        {
            {"Label", "LoggedEmailId", AsLabel().Into(emailLabel).Hidden()},
            {"Label", "LoggedInText", AsLabel().Into(loggedInLabel).Hidden()},
            {"Button", "LogOutBtn",
             AsButton({this, &LogOutWidgetView::OnLogOutBtnClicked}).Into(logoutButton).Hidden()},
            {"Button", "SendLinkAgainBtn",
             AsButton({this, &LogOutWidgetView::OnSendLinkAgainButtonClicked}).Into(sendLinkAgainButton).Hidden()},
        });
}

void LogOutWidgetView::ArrangeLayoutObjects() {
    SetObjectVisible("VerificationPendingText", false);
    SetObjectVisible("EmailSentText", false);
    Show(sendLinkAgainButton, false);
    const std::string email = SignedInEmail();
    // Without an address only the verification parts have been hidden. The address, its text and
    // the log-out button keep their state, which is hidden after creation and after LogOut.
    if (email.empty()) return;
    Show(logoutButton, true);
    Show(emailLabel, true);
    Show(loggedInLabel, true);
    if (!PlayerService().getIsVerified()) {
        SetObjectVisible("VerificationPendingText", true);
        Show(sendLinkAgainButton, true);
    }
    const std::string text = PopupText("LogoutText");
    // With both labels the text and the address are shown apart; a layout with only the address
    // label gets the two joined in it.
    if (loggedInLabel) {
        loggedInLabel->SetText(text);
        if (emailLabel) emailLabel->SetText(email);
    } else if (emailLabel) {
        emailLabel->SetText(text + email);
    }
}

void LogOutWidgetView::OnLogOutBtnClicked() {
    accounts::ReportManageAccount("unlink_email", "initiate");
    LogoutConfirmationWidget::Open("email", this);
}

void LogOutWidgetView::OnSendLinkAgainButtonClicked() {
    ReportPlayerAction("verification", "resend_email");
    PlayerService().SendEmail(this, "", true, "");
}

void LogOutWidgetView::OnViewUpdate() {
    if (check.FireIfDue()) PlayerService().IsEmailVerified(SignedInEmail(), this);
}

void LogOutWidgetView::UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) {
    if (tag == kLogOutSendTag && success) {
        TWGame::GetTWGameDelegate()->HideLoadSpinner(kLogOutSendTag);
        check.Arm(kCheckSeconds);
        Show(sendLinkAgainButton, false);
        SetObjectVisible("EmailSentText", true);
    } else if (tag == kCheckTag && success) {
        TWGame::GetTWGameDelegate()->HideLoadSpinner(kCheckTag);
        const int verified = tree::Int(reply, "verified");
        // Both 1 and 2 count as verified; any other value is a reason to ask again.
        if (verified == 1 || verified == 2) {
            UserDefaults().setString("email", "INCOMPLETE_SWITCHACCOUNT");
            UserDefaults().synchronize();
            // Set before the link is requested, because the reply runs ArrangeLayoutObjects, which
            // reads this flag and would otherwise show the address as pending again.
            PlayerService().setIsVerified(true);
            PlayerService().UpdateSocialLogin("email", "", SignedInEmail(), this);
        } else if (++checkCount <= kMostRepeatedChecks) {
            check.Arm(kCheckSeconds);
        }
    } else if (tag == kLogOutLinkTag) {
        if (success) {
            ArrangeLayoutObjects();
            RearrangeOtherPanels();
        } else {
            // After a failed link the login is removed with no delegate passed, and a new check is
            // armed. If that one finds the address verified, it requests the link again. This path
            // does not add to checkCount.
            PlayerService().RemoveLoginOnContinue("email", nullptr);
            check.Arm(kCheckSeconds);
        }
    }
}

// Changes only what is shown and sends no request. It hides the parts directly instead of calling
// ArrangeLayoutObjects, so the result does not depend on whether the stored address has been
// cleared yet.
void LogOutWidgetView::LogOut() {
    Show(logoutButton, false);
    Show(emailLabel, false);
    Show(loggedInLabel, false);
    SetObjectVisible("VerificationPendingText", false);
    Show(sendLinkAgainButton, false);
    SetObjectVisible("EmailSentText", false);
    RearrangeOtherPanels();
}

// The other sign-in panels are reached by controller name, so this view needs no pointers to them.
void LogOutWidgetView::RearrangeOtherPanels() const {
    accounts::RearrangePanel("EmailLoginWidgetController");
    accounts::RearrangePanel("BaseSignInWidgetController");
}

void LogOutWidgetView::OnViewUnload() {
    // Withdrawn tag by tag, so that a reply still on its way is no longer delivered to this view.
    for (const char* tag : {kCheckTag, kLogOutLinkTag, kLogOutSendTag})
        PlayerService().RemoveUIRefreshDelegate(tag, this);
}

} // namespace tarnwick
