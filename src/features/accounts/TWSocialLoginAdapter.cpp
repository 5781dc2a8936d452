/*
 * Runs the Facebook, Apple and Google sign-ins and tells the waiting delegate how they ended. A
 * sign-in stores its delegate, observes the result notifications, and only then starts the outside
 * login; the handler drops its observers before it answers. Apple and plain Google results go
 * straight to the delegate, while a Google one-tap result is first checked by the player service.
 * Facebook takes two steps, login and then profile, and may add a third that links the login on
 * the server. That linking path has its own delegate, separate from the one the other sign-ins
 * share.
 */
#include "features/accounts/TWSocialLoginAdapter.h"

#include "data/player/TWUserDataManager.h"
#include "engine/base/EngineString.h"
#include "engine/base/Log.h"
#include "features/accounts/LoginAccess.h"
#include "features/social/SocialNetworkAccess.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/social/TWFacebookEvents.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "jni/TWSocialLoginManagerJni.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/PlayerReports.h"

namespace tarnwick {
namespace {

constexpr const char* kAppleStatus = "AppleLoginStatus";
// Google has two result names because they are handled differently: this one is passed on
// directly, the one-tap one leads to VerifyToken first.
constexpr const char* kGoogleStatus = "GoogleLoginStatus";
constexpr const char* kGoogleOneTapStatus = "GoogleLoginWithOneTapStatus";
// These three names are what a delegate receives as the login type. The Facebook one is also
// written to the user defaults and sent to the player service, so changing it reaches beyond this
// class.
constexpr const char* kFacebook = "facebook";
constexpr const char* kApple = "apple";
constexpr const char* kGoogle = "google";
/// The "status" in the "data" of a confirmed token or of a login linked to this player.
constexpr int kConfirmed = 1;

// A notification without a status counts as a failure.
bool IsSuccess(const EngineString* status) { return status && status->ToBool(); }

} // namespace

TWSocialLoginAdapter* TWSocialLoginAdapter::GetInstance() {
    // Created on the first call and never deleted, so the notifications and server replies
    // registered with this object always find it alive.
    static auto* instance = new TWSocialLoginAdapter;
    return instance;
}

TWSocialLoginAdapter& Logins() { return *TWSocialLoginAdapter::GetInstance(); }

// The result tells the callers whether anybody was waiting. On false they sign out again after a
// success, or, for Facebook, report the failure.
bool TWSocialLoginAdapter::TellDelegate(const std::string& loginType, bool success) {
    // Forgotten first: the delegate may start the next sign-in from its answer.
    TWSocialLoginAdapterDelegate* delegate = std::exchange(loginDelegate, nullptr);
    if (delegate) delegate->LoggedIn(loginType, success);
    return delegate != nullptr;
}

// Apple

void TWSocialLoginAdapter::ShowAppleLogin(TWSocialLoginAdapterDelegate* delegate) {
    // Replaces a delegate that is still waiting, which then hears nothing.
    loginDelegate = delegate;
    // Dropping the old observer first keeps a second call, made before the first has answered,
    // from registering the handler twice.
    velisto::StopObserving(kAppleStatus, this);
    velisto::Observe(kAppleStatus, this, &TWSocialLoginAdapter::AppleLoggedIn);
    // Started last, so that even an immediate answer finds its observer.
    ShowAppleLoginJni();
}

void TWSocialLoginAdapter::AppleLoggedIn(EngineString* status) {
    // One answer ends the wait. TellDelegate then runs whatever the status is, and the logout
    // follows only if nobody was waiting and the sign-in succeeded, as a failed one leaves nothing
    // to undo.
    velisto::StopObserving(kAppleStatus, this);
    // A sign-in that nobody waits for any more is undone.
    if (!TellDelegate(kApple, IsSuccess(status)) && IsSuccess(status)) ShowAppleLogout();
}

void TWSocialLoginAdapter::ShowAppleLogout() { ShowAppleLogoutJni(); }

// Google

void TWSocialLoginAdapter::ShowGoogleLogin(TWSocialLoginAdapterDelegate* delegate) {
    loginDelegate = delegate;
    StopObservingGoogle();
    velisto::Observe(kGoogleStatus, this, &TWSocialLoginAdapter::GoogleLoggedIn);
    velisto::Observe(kGoogleOneTapStatus, this, &TWSocialLoginAdapter::GoogleLoggedInWithOneTap);
    ShowGoogleLoginJni();
}

void TWSocialLoginAdapter::GoogleLoggedIn(EngineString* status) {
    // Whichever of the two results comes first ends the wait for both, so one sign-in is not
    // answered twice.
    StopObservingGoogle();
    if (!TellDelegate(kGoogle, IsSuccess(status)) && IsSuccess(status)) ShowGoogleLogout();
}

void TWSocialLoginAdapter::GoogleLoggedInWithOneTap(EngineString* status) {
    StopObservingGoogle();
    // The delegate is not told yet: it goes on waiting until the player service has answered. If
    // it is removed in the meantime, VerifyTokenSuccess signs out again.
    if (IsSuccess(status)) {
        VerifyToken();
    } else {
        TellDelegate(kGoogle, false);
    }
}

void TWSocialLoginAdapter::StopObservingGoogle() {
    velisto::StopObserving(kGoogleStatus, this);
    velisto::StopObserving(kGoogleOneTapStatus, this);
}

void TWSocialLoginAdapter::ShowGoogleLogout() { ShowGoogleLogoutJni(); }

void TWSocialLoginAdapter::VerifyToken() {
    // The server method gets a single parameter, a JSON object written as text with the Google id
    // under "id_token".
    const std::string token =
        velisto::VLSJSONParser::GetEscapedJsonString(tree::MakeDictionary({{"id_token", GetGoogleId()}}));
    velisto::JSONRPCClient::CallServerMethodWithParams({this, &TWSocialLoginAdapter::VerifyTokenSuccess},
                                                       {this, &TWSocialLoginAdapter::VerifyTokenFailed},
                                                       "Googleauth.verifyToken", {token});
}

// Only a reply that confirms the token counts: any other answer is a failure, and every failure signs out.
void TWSocialLoginAdapter::VerifyTokenSuccess(EngineDictionary* reply) {
    // A call that succeeded is not enough: a "status" of 1 inside "data" confirms the token, while
    // 0 or 2 takes the failure path.
    if (tree::Int(tree::Dictionary(reply, "data"), "status") != kConfirmed) {
        engine::Log("The player service did not confirm the Google sign-in");
        VerifyTokenFailed();
        return;
    }
    if (!TellDelegate(kGoogle, true)) ShowGoogleLogout();
}

void TWSocialLoginAdapter::VerifyTokenFailed() {
    // Signs out before the delegate is told. The delegate may start a new sign-in from its answer,
    // and a logout after that would hit the new one.
    ShowGoogleLogout();
    TellDelegate(kGoogle, false);
}

// Facebook

void TWSocialLoginAdapter::ShowFacebookLogin(TWSocialLoginAdapterDelegate* delegate, const std::string& source) {
    loginDelegate = delegate;
    StartFacebookLogin(source);
}

// The delegate goes into updateDelegate, which TellDelegate does not touch, and it is called only
// once the server has confirmed the link.
void TWSocialLoginAdapter::ShowFacebookLogin(const std::string&, const std::string& source,
                                             TWSocialLoginAdapterDelegate* newUpdateDelegate) {
    // Makes FBUserDataRecieved link the login instead of answering loginDelegate. It has to be set
    // before the login starts.
    handleUpdateSocialLogin = true;
    updateDelegate = newUpdateDelegate;
    autoConnectFB = false;
    StartFacebookLogin(source);
}

void TWSocialLoginAdapter::StartFacebookLogin(const std::string& source) {
    // Kept for ReportFailedFacebookLogin, which may need it after either of the two steps.
    linkSource = source;
    // An earlier login may have stopped while waiting for its login result or for its profile, so
    // the observers of both steps are dropped.
    StopObservingFacebookLogin();
    StopObservingFacebookProfile();
    // Success and failure share one handler, which tells them apart by the status it receives and
    // not by the notification's name.
    velisto::Observe(TWFacebookEvents::FBSessionLoginSuccess(), this, &TWSocialLoginAdapter::FBLoggedIn);
    velisto::Observe(TWFacebookEvents::FBSessionLoginFail(), this, &TWSocialLoginAdapter::FBLoggedIn);
    SocialNetwork().LogIntoFBWithPresetPermissions();
}

void TWSocialLoginAdapter::FBLoggedIn(EngineString* status) {
    StopObservingFacebookLogin();
    if (IsSuccess(status)) {
        // A successful login is only the first step. The profile observers must be in place before
        // PopulateUserDetails, or a quick reply would be lost.
        velisto::Observe(TWFacebookEvents::FBUserDataRecievedNotification(), this,
                         &TWSocialLoginAdapter::FBUserDataRecieved);
        velisto::Observe(TWFacebookEvents::FBUserDataFetchFailedNotification(), this,
                         &TWSocialLoginAdapter::FBUserDataFetchFailed);
        SocialNetwork().PopulateUserDetails();
        return;
    }
    // A login that failed links nothing, so the next login of another screen is not linked by mistake.
    handleUpdateSocialLogin = false;
    // The failure is reported to analytics only when no delegate hears of it.
    if (!TellDelegate(kFacebook, false)) ReportFailedFacebookLogin();
}

// With linking requested, loginDelegate is not told here; the answer goes to updateDelegate after
// the server's reply.
void TWSocialLoginAdapter::FBUserDataRecieved() {
    StopObservingFacebookProfile();
    if (handleUpdateSocialLogin) {
        LinkFacebookLogin();
    } else {
        TellDelegate(kFacebook, true);
    }
}

void TWSocialLoginAdapter::FBUserDataFetchFailed() {
    StopObservingFacebookProfile();
    handleUpdateSocialLogin = false;
    if (!TellDelegate(kFacebook, false)) ReportFailedFacebookLogin();
}

void TWSocialLoginAdapter::LinkFacebookLogin() {
    // Cleared before the request, so one call of the linking login links at most once.
    handleUpdateSocialLogin = false;
    // Written before the request goes out, so the entry is already in the defaults whatever the
    // reply turns out to be.
    velisto::UserDefaults().setString(kFacebook, "INCOMPLETE_SWITCHACCOUNT");
    // Passing this object as the delegate brings the reply to UpdateUIAfterFetchingData.
    TWUserDataManager::GetInstance()->UpdateSocialLogin(kFacebook, SocialNetwork().GetEmail(),
                                                        SocialNetwork().GetUserID(), this);
}

void TWSocialLoginAdapter::UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary* reply) {
    // Any reply other than a confirmed link ends here: updateDelegate is not called and stays set
    // until a later confirmed reply or a new linking login.
    if (!success || tree::Int(tree::Dictionary(reply, "data"), "status") != kConfirmed) return;
    // Forgotten before the call, as in TellDelegate, so the delegate may start another linking
    // login from its answer. Null is allowed and simply ends the link quietly.
    if (TWSocialLoginAdapterDelegate* delegate = std::exchange(updateDelegate, nullptr)) {
        delegate->LoggedIn(kFacebook, true);
    }
}

void TWSocialLoginAdapter::ReportFailedFacebookLogin() {
    if (linkSource.empty()) return;
    // Taking the source out empties it, so a login is reported as failed at most once, and a login
    // started without a source is not reported.
    ReportPlayerAction(std::exchange(linkSource, {}), "link_fb", "fail");
}

// Both names are dropped together, because just one of them is posted for a login and the other
// observer would linger into the next.
void TWSocialLoginAdapter::StopObservingFacebookLogin() {
    velisto::StopObserving(TWFacebookEvents::FBSessionLoginSuccess(), this);
    velisto::StopObserving(TWFacebookEvents::FBSessionLoginFail(), this);
}

void TWSocialLoginAdapter::StopObservingFacebookProfile() {
    velisto::StopObserving(TWFacebookEvents::FBUserDataRecievedNotification(), this);
    velisto::StopObserving(TWFacebookEvents::FBUserDataFetchFailedNotification(), this);
}

void TWSocialLoginAdapter::ShowFBLogout() { SocialNetwork().LogoutFB(); }

// What the device holds

bool TWSocialLoginAdapter::GetAppleSignInStatus() { return GetAppleSignInStatusJni(); }
// These getters ask the Java side on each call and keep no copy here, so two calls may give
// different answers around a login or logout.
bool TWSocialLoginAdapter::GetGoogleSignInStatus() { return GetGoogleSignInStatusJni(); }
bool TWSocialLoginAdapter::IsHideEmail() { return IsHideEmailJni(); }
std::string TWSocialLoginAdapter::GetAppleLoginEmail() { return GetAppleLoginEmailJni(); }
std::string TWSocialLoginAdapter::GetGoogleLoginEmail() { return GetGoogleLoginEmailJni(); }
std::string TWSocialLoginAdapter::GetAppleId() { return GetAppleIdJni(); }
std::string TWSocialLoginAdapter::GetGoogleId() { return GetGoogleIdJni(); }
std::string TWSocialLoginAdapter::GetGoogleLoginProfilePicUrl() { return GetGoogleLoginProfilePicUrlJni(); }
// The Facebook values come from the social network object instead of the Java manager, and are the
// same ones that LinkFacebookLogin sends to the server.
std::string TWSocialLoginAdapter::GetFacebookLoginEmail() { return SocialNetwork().GetEmail(); }
std::string TWSocialLoginAdapter::GetFacebookId() { return SocialNetwork().GetUserID(); }

// This platform keeps no secrets for the sign-ins.
void TWSocialLoginAdapter::SetToKeyItem(const std::string&, const std::string&) {}
void TWSocialLoginAdapter::DeleteFromKeyChain(const std::string&) {}
std::string TWSocialLoginAdapter::GetFromKeyItem(const std::string&) { return {}; }

} // namespace tarnwick
