// Attaching a login to the player, switching to the player who already has it, and taking logins off the device.

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWPlatformSDKManager.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/PlayerRequests.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "features/accounts/LoginAccess.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/NumberConversion.h"
#include "net/rpc/TWDynamoDBParser.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

using namespace requests;
using velisto::UserDefaults;

namespace {

constexpr const char* kFacebook = "facebook";
constexpr const char* kApple = "apple";
constexpr const char* kGoogle = "google";
constexpr const char* kEmail = "email";

constexpr const char* kLoginTag = "UpdateSocialLogin";
constexpr const char* kCustomLoginTag = "CustomUpdateSocialLogin";
constexpr const char* kSyncTag = "SyncBlobID";
constexpr const char* kLogoutTag = "Logout";
constexpr const char* kSubscribeTag = "LeanplumSubscribeEmail";

/// The "status" inside the data of an accepted login.
enum class LinkOutcome { Linked = 1, BelongsToAnother = 2, MustReload = 3 };

LinkOutcome OutcomeOf(const EngineDictionary* data) { return static_cast<LinkOutcome>(tree::Int(data, "status")); }

/// Empty for an unknown type.
std::string LinkLabel(const std::string& loginType) {
    if (loginType == kFacebook) return "link_fb";
    return loginType == kApple || loginType == kGoogle || loginType == kEmail ? "link_" + loginType : "";
}

std::string LinkOrigin(const std::string& loginType) {
    const std::string& popup = TWGame::GetInstance()->getFbSyncPopupName();
    return loginType == kFacebook && (popup == "giftcenter" || popup == "duelora") ? popup : "manage_account";
}

std::string LoginEmail(const std::string& loginType) {
    if (loginType == kFacebook) return Logins().GetFacebookLoginEmail();
    if (loginType == kApple) return Logins().GetAppleLoginEmail();
    if (loginType == kGoogle) return Logins().GetGoogleLoginEmail();
    return loginType == kEmail ? UserDefaults().getString(kSignedInEmailKey) : "";
}

void ReportFailedLink(const std::string& loginType, const std::string& message) {
    const std::string label = LinkLabel(loginType);
    if (!label.empty()) ReportPlayerAction(LinkOrigin(loginType), label, "fail", "", message);
}

void RestartLoading(bool withoutReload = false) {
    velisto::TWSequenceController::GetInstance()->SuspendAllParallelSequencer();
    TWGame::GetInstance()->InitiateLoading(true, withoutReload);
}

void ClearPendingLogin() {
    UserDefaults().setString("", "INCOMPLETE_SWITCHACCOUNT");
    UserDefaults().synchronize();
}

void LoadLinkedRecord() {
    ClearPendingLogin();
    IsLoadingComplete() ? TWGame::GetInstance()->InitiateLoading(true, true) : RestartLoading();
}

bool IsUsableLogin(const EngineDictionary* reply) {
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    const bool lacksOtherPlayer =
        OutcomeOf(data) == LinkOutcome::BelongsToAnother && !tree::Dictionary(data, "blobData");
    return IsAccepted(reply) && data && !lacksOtherPlayer;
}

} // namespace

void TWUserDataManager::AddUpdateSocialLoginCustomDelegate(Delegate* delegate) {
    AddUIRefreshDelegate(kCustomLoginTag, delegate);
}

void TWUserDataManager::RemoveUpdateSocialLoginCustomDelegate(const Delegate* delegate) {
    RemoveUIRefreshDelegate(kCustomLoginTag, delegate);
}

void TWUserDataManager::UpdateSocialLogin(const std::string& loginType, const std::string& email,
                                          const std::string& loginId, Delegate* delegate) {
    AddUIRefreshDelegate(kLoginTag, delegate);
    currentLoginType = loginType;
    EngineDictionary* login = tree::MakeDictionary({{"loginType", loginType}});
    if (loginType != kEmail) tree::Set(login, "email", email);
    tree::Set(login, "loginId", loginId);
    tree::Set(login, "twId", platformId);
    Call("Game.updateSocialLogin", {blobId, Json(login), Platform(), GameVersion()},
         {this, &TWUserDataManager::UpdateSocialLoginSuccess}, {this, &TWUserDataManager::UpdateSocialLoginFailure});
    linkRequestTime = GetCurrentServerTime();
    ShowSpinner(kLoginTag);
}

void TWUserDataManager::UpdateSocialLoginSuccess(EngineDictionary* reply) {
    HideSpinner(kLoginTag);
    const bool accepted = IsUsableLogin(reply);
    TriggerUIRefreshDelegate(kCustomLoginTag, accepted, reply);
    bool rewardDue = false;
    if (accepted) {
        rewardDue = ApplyAcceptedLogin(tree::Dictionary(reply, "data"));
    } else {
        ReportFailedLink(currentLoginType, tree::Text(reply, "message"));
    }
    TriggerUIRefreshDelegate(kLoginTag, true, reply);
    if (rewardDue) TWGame::GetTWGameDelegate()->ShowRewardPopup(true);
}

void TWUserDataManager::UpdateSocialLoginFailure() {
    engine::Log("UpdateSocialLoginFailed");
    FinishRequest(kLoginTag, false);
    TriggerUIRefreshDelegate(kCustomLoginTag, false, nullptr);
}

bool TWUserDataManager::ApplyAcceptedLogin(const EngineDictionary* data) {
    StoreAcceptedLogin(data);
    const LinkOutcome outcome = OutcomeOf(data);
    if (outcome == LinkOutcome::BelongsToAnother) {
        OfferAccountSwitch(data);
        return false;
    }
    RecordLink(tree::Text(data, "blobId"));
    if (outcome == LinkOutcome::MustReload) LoadLinkedRecord();
    return outcome == LinkOutcome::Linked && ContinueAsLinkedPlayer();
}

void TWUserDataManager::StoreAcceptedLogin(const EngineDictionary* data) {
    onboardedUserStatus = tree::Int(data, "isOnBoardingUser");
    UserDefaults().setBool(true, "LOGIN_COMPLETED");
    UserDefaults().synchronize();
    const bool firstLogin = isAnyLoginExist == 0 && OutcomeOf(data) == LinkOutcome::Linked;
    if (firstLogin && onboardedUserStatus != 0 && !tree::Bool(data, "isHollowmereUser")) addStatusPoint = true;
    isAnyLoginExist = 1;
    UserDefaults().setString(currentLoginType, "LOGIN_TYPE");
}

void TWUserDataManager::RecordLink(const std::string& linkedBlobId) {
    if (currentLoginType == kFacebook) {
        RecordFacebookLink(linkedBlobId);
        return;
    }
    ShareEmailWithMarketing(LoginEmail(currentLoginType));
    ReportLink(linkedBlobId);
    if (currentLoginType == kApple) UserDefaults().setBool(true, "APPLE_LINKED");
}

void TWUserDataManager::RecordFacebookLink(const std::string& linkedBlobId) {
    if (TWFacebookAdapter& social = *TWFacebookAdapter::GetInstance(); social.IsLoggedIn()) {
        TWPlatformSDKManager& marketing = *TWPlatformSDKManager::GetInstance();
        if (const std::string id = social.GetUserID(); !id.empty()) marketing.SetFacebookId(id);
        ShareEmailWithMarketing(social.GetEmail());
        if (const std::string name = social.GetFirstName(); !name.empty()) marketing.SetUserFirstName(name);
    }
    SetFacebookID(Logins().GetFacebookId());
    Logins().setIsFBLoginExist(true);
    ReportLink(linkedBlobId);
    // One login reward per player, whichever login came first.
    if (record && record->GetSSORewardedStatus() && !record->GetFBRewardedStatus()) {
        record->UpdateFBRewardedStatus();
        SaveModifiedUserData();
    }
    SaveFacebookDetails(linkedBlobId, true);
}

void TWUserDataManager::ShareEmailWithMarketing(const std::string& email) {
    if (email.empty()) return;
    TWPlatformSDKManager::GetInstance()->SetUserEmail(email);
    const bool hasChosen = tree::Has(Baseline(), "emailOptOut") || !subscribeEmailFlag.empty();
    const int optOut = velisto::StringToNumber<int>(EmailOptOut());
    if (hasChosen && (optOut == 0 || optOut == 1)) LeanplumSubscribeEmail();
}

void TWUserDataManager::ReportLink(const std::string& linkedBlobId) const {
    const std::string label = LinkLabel(currentLoginType);
    if (label.empty()) return;
    std::string account = LoginEmail(currentLoginType);
    if (account.empty() && currentLoginType == kApple) account = Logins().GetAppleId();
    ReportPlayerAction(LinkOrigin(currentLoginType), label, "success", linkedBlobId, account);
    ReportEvent("sysops", "linking_time", label, std::to_string(GetCurrentServerTime() - linkRequestTime),
                linkedBlobId);
}

/// The login stays pending, so that the next start undoes it if the player never decides.
void TWUserDataManager::OfferAccountSwitch(const EngineDictionary* data) {
    const EngineDictionary* other = tree::Dictionary(data, "blobData");
    EngineDictionary* offer = tree::MakeDictionary({
        {"newBlobId", tree::Text(data, "blobId")},
        {"loginType", currentLoginType},
        {"Coin", tree::Text(other, "coins")},
        {"Level", tree::Text(other, "level")},
        {"XP", tree::Text(other, "xp")},
        {"LevelFactor", tree::Text(other, "levelFactor")},
        {"newAvatarId", tree::Int(other, "avatar")},
    });
    const bool canAsk = IsLoadingComplete();
    if (!canAsk) UserDefaults().setEngineObject(offer, "SHOW_SWITCH_ACCOUNT");
    UserDefaults().synchronize();
    canAsk ? TWGame::GetInstance()->LoadPopup("SwitchAccountsPopup", true, true, offer) : RestartLoading();
}

bool TWUserDataManager::ContinueAsLinkedPlayer() {
    ClearPendingLogin();
    if (!IsLoadingComplete()) {
        RestartLoading();
        return false;
    }
    if (TWFacebookAdapter::GetInstance()->IsLoggedIn()) {
        TarnwickAnalyticsManager::GetInstance()->InitializeInHouseAnalyticsWithFBID(GetFacebookIDWithPrefix());
    }
    TWGame::GetTWGameDelegate()->SSOSyncingWithoutReloadSuccess();
    return true;
}

void TWUserDataManager::SyncBlobID(const std::string& newBlobId, const std::string& oldBlobId,
                                   const std::string& loginId, const std::string& email, const std::string& loginType,
                                   Delegate* delegate) {
    AddUIRefreshDelegate(kSyncTag, delegate);
    EngineDictionary* move =
        tree::MakeDictionary({{"newBlobId", newBlobId}, {"oldBlobId", oldBlobId}, {"loginId", loginId}});
    if (!email.empty()) tree::Set(move, "email", email);
    tree::Set(move, "loginType", loginType);
    tree::Set(move, "twId", platformId);
    Call("Game.syncBlobId", {blobId, Json(move), Platform(), GameVersion()},
         {this, &TWUserDataManager::SyncBlobIDSuccess}, ForwardOutcome(kSyncTag, false));
    linkRequestTime = GetCurrentServerTime();
    ShowSpinner(kSyncTag);
}

void TWUserDataManager::SyncBlobIDSuccess(EngineDictionary* reply) {
    HideSpinner(kSyncTag);
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    // A refused switch, or one whose reply names no player, is recorded nowhere: recorded, it would store a login and
    // report a link that the server did not make, and save the profile to an empty blob id.
    if (IsAccepted(reply) && data) RecordSwitch(tree::Text(data, "blobId"));
    TriggerUIRefreshDelegate(kSyncTag, true, reply);
}

void TWUserDataManager::RecordSwitch(const std::string& newBlobId) {
    const bool isFacebook = currentLoginType == kFacebook;
    if (isFacebook) SetFacebookID(Logins().GetFacebookId());
    ReportLink(newBlobId);
    if (isFacebook) {
        // "Guest" goes with a full save to the record that the device leaves, which no longer holds the login; the
        // profile then names the player it leads to as the account does.
        SetFirstName(kGuestName);
        SaveFacebookDetails(newBlobId);
    }
    if (currentLoginType == kApple) UserDefaults().setBool(true, "APPLE_LINKED");
}

void TWUserDataManager::SaveFacebookDetails(const std::string& forBlobId, bool accountsName) {
    // The account's name is sent without first writing "Guest" into the record, which a save could carry to the server.
    const std::string ownName = accountsName ? std::string() : GetFirstName();
    const std::string name = ownName.empty() ? TWFacebookAdapter::GetInstance()->GetFirstName() : ownName;
    Call("User.saveFacebookDetails", {forBlobId, Json(SocialProfile(name)), Platform(), GameVersion()},
         {this, &TWUserDataManager::SaveFacebookDetailsSuccess});
}

void TWUserDataManager::SaveFacebookDetailsSuccess(EngineDictionary* reply) {
    const EngineDictionary* profile = TWDynamoDBParser::decodeWithValue(tree::Dictionary(reply, "data"));
    LogReply("SaveFacebookDetailsSuccess:: ", profile);
    if (!record || profile->IsEmpty()) return;
    record->UpdateParameterDict(profile);
    record->UpdateFacebookDetails(profile);
}

std::string TWUserDataManager::EmailOptOut() const { return tree::Text(Baseline(), "emailOptOut", subscribeEmailFlag); }

void TWUserDataManager::LeanplumSubscribeEmail() {
    ShowSpinner(kSubscribeTag);
    const Callback hideSpinner(this, [] { HideSpinner(kSubscribeTag); });
    Call("LeanPlum.subscribeEmail", {blobId, EmailOptOut(), Digest({blobId, EmailOptOut()})}, hideSpinner, hideSpinner);
}

void TWUserDataManager::Logout(Delegate* delegate, bool showSpinner) {
    AddUIRefreshDelegate(kLogoutTag, delegate);
    Call("Web.logout", {Quoted(LoginEmail(kEmail)), blobId, platformId, Platform(), GameVersion()},
         {this, &TWUserDataManager::LogoutSuccess}, ForwardOutcome(kLogoutTag, false));
    if (showSpinner) ShowSpinner(kLogoutTag);
}

void TWUserDataManager::LogoutSuccess(EngineDictionary* reply) {
    LogReply("status = ", reply);
    UserDefaults().setString("", kSignedInEmailKey);
    UserDefaults().synchronize();
    FinishRequest(kLogoutTag, true, reply);
}

void TWUserDataManager::SignOut(const std::string& loginType) {
    if (loginType == kApple && Logins().GetAppleSignInStatus()) Logins().ShowAppleLogout();
    if (loginType == kGoogle && Logins().GetGoogleSignInStatus()) Logins().ShowGoogleLogout();
    if (loginType == kFacebook && TWFacebookAdapter::GetInstance()->IsLoggedIn()) SignOutOfFacebook();
}

void TWUserDataManager::SignOutOfFacebook() {
    Logins().ShowFBLogout();
    SetFacebookID("");
    TarnwickAnalyticsManager::GetInstance()->InitializeInHouseAnalyticsWithFBID("");
    if (!IsLoadingComplete()) RestartLoading(TWGame::GetGameLoader()->GetFlagsForReload());
}

void TWUserDataManager::RemoveAllLogins(Delegate* delegate) {
    for (const char* loginType : {kApple, kGoogle, kFacebook}) SignOut(loginType);
    if (!LoginEmail(kEmail).empty()) Logout(delegate, false);
}

void TWUserDataManager::RemoveLoginOnContinue(const std::string& loginType, Delegate* delegate) {
    if (loginType != kEmail) {
        ReportFailedLink(loginType, "");
        SignOut(loginType);
    } else if (!LoginEmail(kEmail).empty()) {
        Logout(delegate, true);
    }
}

} // namespace tarnwick
