/*
 * Runs the linking of Facebook, Apple and Google logins. A tap starts the sign-in in the shared
 * adapter, LoggedIn takes its result, and Link stores the login's data, marks it as pending and
 * sends it to the server, whose answer comes to UpdateUIAfterFetchingData. Unlinking goes through
 * LogoutConfirmationWidget, which reports back through LogOut. ArrangeLayoutObjects redraws the
 * button pairs from the device's sign-in states after each such change, and OnViewUpdate drives
 * the repeat of a failed link. The adapter and the player service both hold this view as their
 * delegate until OnViewUnload.
 */
#include "features/accounts/OtherLoginWidgetView.h"

#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "core/TWGameEvents.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "features/accounts/LoginAccess.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/PlayerReports.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/GenericInfoWidget.h"

namespace tarnwick {
namespace {

using namespace velisto;

// Compared with the tag of each answer and used again to take the delegate off, so both places
// depend on the same text.
constexpr const char* kOtherLoginLinkTag = "UpdateSocialLogin";
constexpr const char* kContainerController = "BaseSignInWidgetController";

using whitelabel::PlayerService;

bool IsAmazonBuild() { return TWGenericUtils::GetApplicationPlatform() == kPlatformAmazon; }

// A button stays null when the layout has no entry for it, so a layout may leave logins out.
void Show(const Weak<TWButton>& button, bool visible) {
    if (button) button->SetVisible(visible);
}

// Gives the label that the tap was reported with, so that a failure pairs with its start:
// "facebook" becomes "link_fb" and "google" becomes "link_google".
std::string LinkLabel(const std::string& loginType) {
    return loginType == "facebook" ? "link_fb" : "link_" + loginType;
}

// Without a player record the answer is false before the service is asked. A balance of 0 points
// also means no offer.
bool OffersRestoredPoints() {
    const auto* record = whitelabel::PlayerRecordIfAny();
    return record && !record->isRewardRestoredAnimShown && PlayerService().getIsHollowmereUser() &&
           PlayerService().getLoyaltyPoints() != 0;
}

} // namespace

Owned<TWWidgetView> OtherLoginWidgetView::Create() {
    auto model = MakeModel<GenericInfoWidgetModel>("OtherLoginWidget_layout_widget", nullptr);
    model->fontConfigFile = "SingleSignOnWidgetFontConfig.json";
    return MakeWidget<OtherLoginWidgetView>(std::move(model));
}

// Puts the button under the view's ownership and keeps a weak reference in the given member.
// Buttons start hidden, and ArrangeLayoutObjects later shows one of each connect and unlink pair.
VLSDrawable* OtherLoginWidgetView::AddLoginButton(const LayoutEntry& entry, Callback onTap, Weak<TWButton>& member,
                                                  bool isUnlink) {
    auto button = entry.Make<TWButton>(std::move(onTap));
    TWButton* made = addDisplayChild(std::move(button));
    member = made;
    // Decided by the entry's name: "AppleUnlinkBtn" and "GoogleLoginBtn" match, "FBUnlinkBtn" and
    // "FaceBookLoginBtn" do not.
    const bool appleOrGoogle =
        entry.name.find("Apple") != std::string::npos || entry.name.find("Google") != std::string::npos;
    // The Amazon store's build has no Apple or Google sign-in: their connect buttons show, disabled.
    if (appleOrGoogle && IsAmazonBuild()) {
        if (isUnlink) {
            made->SetVisible(false);
        } else {
            made->DisableButton();
        }
        // Returns before AddToInteractiveList, so this button is not registered for input here.
        return made;
    }
    made->SetVisible(false);
    AddToInteractiveList(made);
    return made;
}

VLSDrawable* OtherLoginWidgetView::CreateEntry(const LayoutEntry& entry) {
    const auto login = [this](void (OtherLoginWidgetView::*tap)(), Weak<TWButton>& member, bool isUnlink) {
        // The member is held by reference and is a field of this view, so the reference outlives
        // the outer lambda's call. The method pointer and the flag are copied.
        return [this, tap, &member, isUnlink](const LayoutEntry& e) {
            return AddLoginButton(e, {this, tap}, member, isUnlink);
        };
    };
    return Build(
        entry,
        {
            {"Button", "RestorePointsBtn",
             [this](const LayoutEntry& e) -> VLSDrawable* {
                 // Decided when the entry is built. A null result leaves the layout without this
                 // button.
                 return OffersRestoredPoints() ? AddButton(e, {this, &OtherLoginWidgetView::OnRestorePointsBtnClicked})
                                               : nullptr;
             }},
            {"Button", "FBUnlinkBtn", login(&OtherLoginWidgetView::OnFBUnlinkBtnClicked, fbUnlinkButton, true)},
            {"Button", "FaceBookLoginBtn", login(&OtherLoginWidgetView::OnFaceBookLoginBtnClcik, fbLoginButton, false)},
            {"Button", "AppleUnlinkBtn",
             login(&OtherLoginWidgetView::OnAppleUnlinkBtnClicked, appleUnlinkButton, true)},
            {"Button", "GoogleUnlinkBtn",
             login(&OtherLoginWidgetView::OnGoogleUnlinkBtnClicked, googleUnlinkButton, true)},
            {"Button", "AppleLoginBtn", login(&OtherLoginWidgetView::OnAppleLoginBtnClicked, appleLoginButton, false)},
            {"Button", "GoogleLoginBtn",
             login(&OtherLoginWidgetView::OnGoogleLoginBtnClicked, googleLoginButton, false)},
            {"Button", "SignInBtn", AsButton({this, &OtherLoginWidgetView::OnSignInBtnClicked})},
            {"Button", "SignUpBtn", AsButton({this, &OtherLoginWidgetView::OnSignUpBtnClicked})},
        });
}

void OtherLoginWidgetView::OnInitcompleted() {
    ArrangeLayoutObjects();
    if (!Logins().getAutoConnectFB()) return;
    OnFaceBookLoginBtnClcik();
    // Cleared once the login has been started, so that the next opening of the panel does not
    // start it again.
    Logins().setAutoConnectFB(false);
}

void OtherLoginWidgetView::ArrangeLayoutObjects() {
    // While the game loads, the sign-in states are not asked for and no unlink button is shown.
    if (!TWGame::GetInstance()->getGameLoadingCompleted()) {
        Show(appleLoginButton, true);
        Show(fbLoginButton, true);
        return;
    }
    // Skipped on Amazon, which keeps what AddLoginButton has set there: unlink buttons hidden,
    // connect buttons disabled.
    if (!IsAmazonBuild()) {
        // One value drives both buttons, so exactly one of the pair shows: signed in gives unlink,
        // signed out gives connect.
        const bool apple = Logins().GetAppleSignInStatus();
        Show(appleUnlinkButton, apple);
        Show(appleLoginButton, !apple);
        const bool google = Logins().GetGoogleSignInStatus();
        Show(googleUnlinkButton, google);
        Show(googleLoginButton, !google);
    }
    const bool social = TWFacebookAdapter::GetInstance()->IsLoggedIn();
    Show(fbUnlinkButton, social);
    Show(fbLoginButton, !social);
}

void OtherLoginWidgetView::OnFaceBookLoginBtnClcik() {
    // The adapter gets this view as its delegate and answers through LoggedIn.
    Logins().ShowFacebookLogin(this, "");
    accounts::ReportManageAccount("link_fb", "initiate");
}

void OtherLoginWidgetView::OnAppleLoginBtnClicked() {
    Logins().ShowAppleLogin(this);
    accounts::ReportManageAccount("link_apple", "initiate");
}

void OtherLoginWidgetView::OnGoogleLoginBtnClicked() {
    Logins().ShowGoogleLogin(this);
    accounts::ReportManageAccount("link_google", "initiate");
}

// Success alone is not enough: the adapter must also report the login as signed in. ("google",
// true) with a Google status of false therefore links nothing and is reported as "link_google",
// "fail". Other types, such as "email", are ignored.
void OtherLoginWidgetView::LoggedIn(const std::string& type, bool success) {
    if (type != "apple" && type != "google" && type != "facebook") return;
    if (success && type == "apple" && Logins().GetAppleSignInStatus()) {
        return Link(type, Logins().GetAppleLoginEmail(), Logins().GetAppleId());
    }
    if (success && type == "google" && Logins().GetGoogleSignInStatus()) {
        // SwitchAccountsWidgetView reads this address for the Google picture, so it is stored
        // before the link request, whose answer can lead to the switch offer.
        UserDefaults().setString(Logins().GetGoogleLoginProfilePicUrl(), "GOOGLE_PROFILEPIC_URL");
        return Link(type, Logins().GetGoogleLoginEmail(), Logins().GetGoogleId());
    }
    if (success && type == "facebook" && TWFacebookAdapter::GetInstance()->IsLoggedIn()) {
        return Link(type, Logins().GetFacebookLoginEmail(), Logins().GetFacebookId());
    }
    // Raised for a failed Facebook login only. A reported success without a Facebook session gets
    // just the failure report.
    if (type == "facebook" && !success) TWGame::GetInstance()->HandleEvent(TWGameEvents::UserDeclinedFBLogin);
    accounts::ReportManageAccount(LinkLabel(type), "fail");
}

// The login stays pending until the server has answered, so that a start in between undoes it.
void OtherLoginWidgetView::Link(const std::string& type, const std::string& email, const std::string& id) {
    // Kept in fields because a repeat from OnViewUpdate sends the same login again, long after
    // LoggedIn has returned.
    loginEmail = email;
    loginId = id;
    UserDefaults().setString(type, "INCOMPLETE_SWITCHACCOUNT");
    UserDefaults().synchronize();
    loginType = type;
    SendLink();
}

void OtherLoginWidgetView::SendLink() { PlayerService().UpdateSocialLogin(loginType, loginEmail, loginId, this); }

// Two statuses count: the outer one must be 200, and the one inside "data" tells whether the login
// now belongs to this player. Outer 200 with inner 1 redraws the buttons; outer 200 with inner 2
// closes the popup; outer 404 changes nothing.
void OtherLoginWidgetView::UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) {
    if (tag != kOtherLoginLinkTag) return;
    if (!success) {
        // Undone at once, and sent again once the wait is over.
        PlayerService().RemoveLoginOnContinue(loginType, nullptr);
        // Each failed answer arms the wait anew, and OnViewUpdate sends the link when it is due.
        retry.Arm(kRetrySeconds);
        return;
    }
    if (tree::Int(reply, "status") != 200 || !TWGame::GetInstance()->getGameLoadingCompleted()) return;
    // Another player's login, or a reload: the switch offer or the reload that the user-data manager started takes
    // the screen.
    if (tree::Int(tree::Dictionary(reply, "data"), "status") != 1) {
        if (parent) parent->TriggerClose();
        return;
    }
    // The buttons change first, then the surrounding panel is arranged around them.
    ArrangeLayoutObjects();
    accounts::RearrangePanel(kContainerController);
}

void OtherLoginWidgetView::OnViewUpdate() {
    if (retry.FireIfDue()) SendLink();
}

void OtherLoginWidgetView::OnFBUnlinkBtnClicked() {
    // Nothing is taken off yet: the player has to confirm first, and LogOut is called only then.
    LogoutConfirmationWidget::Open("facebook", this);
    accounts::ReportManageAccount("unlink_fb", "initiate");
}

void OtherLoginWidgetView::OnAppleUnlinkBtnClicked() {
    LogoutConfirmationWidget::Open("apple", this);
    accounts::ReportManageAccount("unlink_apple", "initiate");
}

void OtherLoginWidgetView::OnGoogleUnlinkBtnClicked() {
    LogoutConfirmationWidget::Open("google", this);
    accounts::ReportManageAccount("unlink_google", "initiate");
}

// Called by the confirmation after its logout step, so the sign-in states are read afresh here.
void OtherLoginWidgetView::LogOut() {
    ArrangeLayoutObjects();
    accounts::RearrangePanel(kContainerController);
}

void OtherLoginWidgetView::OnRestorePointsBtnClicked() {
    if (parent) parent->TriggerClose();
    ReportPlayerAction("lm_restoration_popup", "open", "", "open_from_settings");
    Ref<EngineDictionary> parameters = MakeRef<EngineDictionary>();
    parameters->Set("triggeredFrom", EngineString::Create("settings"));
    parameters->Set("retriggerToSource", EngineString::Create("0"));
    parameters->Set("analytics", EngineString::Create("settings"));
    TWGame::GetInstance()->LoadPopup("VerifyEmailAndRestorePointsPopup", true, true, parameters.Get());
}

void OtherLoginWidgetView::OnSignInBtnClicked() {
    if (parent) parent->TriggerClose();
    // Only notes the choice. The sign-in popup is loaded in ParentRevealed.
    openSignIn = true;
}

void OtherLoginWidgetView::OnSignUpBtnClicked() {
    if (parent) parent->TriggerClose();
    openSignUp = true;
}

// With neither flag set, as after an ordinary close, nothing opens. Sign-in is tested first and
// would win over sign-up.
void OtherLoginWidgetView::ParentRevealed() {
    if (openSignIn) {
        TWGame::GetInstance()->LoadPopup("ValidateUserPopup", true, true, nullptr);
    } else if (openSignUp) {
        PlayerService().setOnboardedUserStatus(1);
        TWGame::GetInstance()->LoadPopup("EmailLoginPopup", true, true, nullptr);
    }
}

// Ends both ways by which a late answer could reach this view: the adapter's sign-in result and
// the service's link answer.
void OtherLoginWidgetView::OnViewUnload() {
    Logins().RemoveDelegate();
    PlayerService().RemoveUIRefreshDelegate(kOtherLoginLinkTag, this);
}

} // namespace tarnwick
