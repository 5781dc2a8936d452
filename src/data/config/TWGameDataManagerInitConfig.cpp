#include "core/TWGame.h"
#include "core/TWGameEvents.h"
#include "core/TWPlatformEventServiceAPI.h"
#include "core/TWPlatformSDKManager.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/TWDelegateManager.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "foundation/ErrorReport.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "net/http/TWCommunicationManager.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "services/settings/CCPAWidget.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kInitConfigMethod = "Game.getInitConfig";
constexpr const char* kCCPASpinner = "UpdateCCPAStatus";
constexpr const char* kAppleLinkedKey = "APPLE_LINKED";
constexpr const char* kIncompleteSwitchKey = "INCOMPLETE_SWITCHACCOUNT";
constexpr int kOnboardingPending = 0;
constexpr int kOnboardingStopped = 5;

TWUserDataManager& Player() { return *TWUserDataManager::GetInstance(); }

void AnnounceProgress() { Post(TWGameEvents::TWLoadingCompletedProcess, EngineString::Create(kInitConfigMethod)); }

void AdoptPlayerIds(const EngineDictionary* reply) {
    const EngineDictionary* ids = tree::Dictionary(tree::Dictionary(reply, "gameIdObject"), "data");
    if (!ids) return;
    const std::string blobId = tree::Text(ids, "blob_id");
    JSONRPCClient::SetUserBlobID(blobId);
    Player().SetBlobID(blobId);
    Analytics().InitializeInHouseAnalyticsWithBlobId(blobId);
    Player().TWIDAdvancedFetchCompleted(tree::Text(ids, "tw_id"));
}

/// False when the player has no platform id to go on with.
bool IdentifyPlayer(const EngineDictionary* reply) {
    if (tree::Has(reply, "serverTime")) Player().SetServerTime(tree::Int64(reply, "serverTime"));
    Analytics().SetUserAttribute(tree::Text(reply, "user_group"), "user_group");
    AdoptPlayerIds(reply);
    Analytics().TrackInitConfigLoading();

    const std::string platformId = Player().GetTWID();
    if (platformId.empty()) {
        ReportError("TW_ID is Empty", tree::Has(reply, "gameIdObject")
                                          ? "In GetInitConfigSuccess TW_ID is comming as empty from server"
                                          : "In GetInitConfigSuccess TW_ID is empty in client");
    }
    if (!Analytics().ReinitializeInHouseAnalyticsWithUser(platformId, "", Player().GetCurrentServerTime())) {
        ReportError("Inhouse Analytics re-init failed",
                    "Here UserID : " + platformId + "\tInvocking Game.getInitConfig service call again");
        return false;
    }
    JSONRPCClient::UpdateURLParams(Player().GetBlobID(), Analytics().GetInhouseSessionId());
    return true;
}

/// True when a sign-in had yet to be reported; the login flow then carries on with the loading.
bool ReportNewAppleLogin() {
    TWSocialLoginAdapter& logins = *TWSocialLoginAdapter::GetInstance();
    if (!logins.GetAppleSignInStatus() || UserDefaults().getBool(kAppleLinkedKey) || logins.GetAppleId().empty())
        return false;
    UserDefaults().setBool(true, kAppleLinkedKey);
    UserDefaults().synchronize();
    Player().UpdateSocialLogin("apple", logins.GetAppleLoginEmail(), logins.GetAppleId(), nullptr);
    return true;
}

void ReadEmailVerification(const EngineDictionary* details) {
    const std::string email = tree::Text(details, "emailId");
    const int verified = tree::Int(details, "verified");
    UserDefaults().setString(email, "EMAIL_LOGGED_IN");
    if (verified != 0) Player().setIsVerified(true);
    if (verified == 1) Player().UpdateSocialLogin("email", "", email, nullptr);
    if (verified == 0 && tree::Int(details, "immediateVerificationRequired") != 0)
        Player().setIsImmediateVerification(true);
}

void ReadLogins(const EngineDictionary* account) {
    const bool facebook = tree::Bool(account, "facebook");
    const bool email = tree::Bool(account, "email");
    Player().setIsAnyLoginExist(tree::Bool(account, "apple") || tree::Bool(account, "google") || facebook || email);
    TWSocialLoginAdapter::GetInstance()->setIsFBLoginExist(facebook);
    Player().setIsEmailLinked(email);
    Player().setIsImmediateVerification(false);
    Player().setIsHollowmereUser(tree::Bool(account, "isHollowmereUser"));
    Player().setIsOnboardinCappedUser(tree::Bool(account, "isOnboardinCappedUser"));
    Player().setOnboardingEmailId(tree::Text(account, "onBoardingEmail"));
    if (const auto* details = tree::Dictionary(account, "emailVerificationDetails")) ReadEmailVerification(details);
}

void UndoUndecidedAccountSwitch() {
    const std::string loginType = UserDefaults().getString(kIncompleteSwitchKey);
    if (loginType.empty()) return;
    Player().RemoveLoginOnContinue(loginType, nullptr);
    UserDefaults().setString("", kIncompleteSwitchKey);
    UserDefaults().synchronize();
}

void TrackLaunchSource() {
    TWGame& game = *TWGame::GetInstance();
    if (game.getAppLaunchState() == APP_LAUNCH_STATES::PushNotification)
        Analytics().TrackGameAction("push_notification", "game_launch");
    if (game.getAppLaunchState() == APP_LAUNCH_STATES::Link) Analytics().TrackGameAction("open_url", "game_launch");
    game.setAppLaunchState(APP_LAUNCH_STATES::Normal);
}

void TrackLaunchLink() {
    const TWGenericUtils& device = *TWGenericUtils::GetInstance();
    const std::string type = device.GetAppLaunchParam("type");
    if (type.empty()) return;
    const std::string trackingId = device.GetAppLaunchParam("trackingId");
    const std::string socialId = device.GetAppLaunchParam("fbTrackingId");
    socialId.empty() ? Analytics().TrackGameLaunch(trackingId, type)
                     : Analytics().TrackGameLaunch(trackingId, socialId, type);
}

void AlertForcedUpdate(const EngineDictionary* gameConfig, const std::string& url) {
    UserDefaults().setBool(true, "FORCE_UPDATE_REWARD_AVAILABLE");
    UserDefaults().synchronize();
    const std::string title = tree::Text(gameConfig, "forceUpdateTitle");
    const std::string message = tree::Text(gameConfig, "forceUpdateMessage");
    const std::string image = tree::Text(gameConfig, "forceUpdateImage");
    image.empty() ? TWGenericUtils::ShowUserBannedAlert(title, message, "Update", url)
                  : TWGenericUtils::ShowNativeForceUpdateAlert(title, message, "Update", url, image);
    Analytics().TrackForceUpdate();
}

void AlertMaintenance(const EngineDictionary* gameConfig) {
    const std::string title = tree::Text(gameConfig, "maintenanceTitle");
    const std::string message = tree::Text(gameConfig, "maintenaceMessage");
    const std::string image = tree::Text(gameConfig, "maintenanceImage");
    image.empty() ? TWGenericUtils::ShowNativeMaintenanceModeAlert(title, message)
                  : TWGenericUtils::ShowMaintenanceModeAlert(title, message, image);
    Analytics().TrackMaintenanceMode();
}

void AlertBan(const EngineDictionary* gameConfig, const std::string& unbanURL) {
    TWGenericUtils::ShowUserBannedAlert(tree::Text(gameConfig, "userBannedTitle"),
                                        tree::Text(gameConfig, "userBannedMessage"), "Request Unban",
                                        unbanURL + Player().GetUserId());
    Analytics().TrackBannedUser();
}

void LogTokenReply(const EngineDictionary* reply) {
    EngineDictionary* withoutToken = EngineDictionary::CreateFrom(reply);
    withoutToken->Remove("token");
    engine::Log("[TWPlatformEventManager]  Response: %s", VLSJSONParser::GetJsonString(withoutToken).c_str());
}

} // namespace

void TWGameDataManager::GetInitConfig() {
    Analytics().TrackStartGameLoading();
    // The suffix keeps the client from dropping a retry as a duplicate of a call still in flight.
    const std::string methodKey = std::string(kInitConfigMethod) + "|" + std::to_string(engine::Clock::Seconds());
    // Asked first, as it restores a stored platform id.
    const std::string identities = Player().GetTWUserDetails();
    JSONRPCClient::CallServerMethodWithParamsDisableHashing(
        Callback(this, &TWGameDataManager::GetInitConfigSuccess),
        Callback(this, &TWGameDataManager::GetInitConfigFailed), methodKey,
        {TWGenericUtils::GetGameVersion(), TWGenericUtils::GetPlatform(), Player().GetTWID(), identities,
         TWGenericUtils::GetAndroidHashkey(), Player().GetTWID()});
    AnnounceProgress();
}

void TWGameDataManager::GetInitConfigSuccess(EngineDictionary* reply) {
    if (!reply) return GetInitConfigFailed();
    AnnounceProgress();
    tree::Bool(reply, "sandboxMode") ? VLSUserDefaults::EnableSandbox() : VLSUserDefaults::DisableSandbox();
    if (tree::Bool(reply, "isDeletedUser")) {
        TWGame::GetInstance()->DeleteAccount();
        return GetInitConfigFailed();
    }

    ReadServerSettings(reply);
    ReadPlatformSettings(reply);
    if (!IdentifyPlayer(reply)) return GetInitConfigFailed();
    setCustomConfig(tree::Dictionary(reply, "custom"));
    setAPIConfig(tree::Dictionary(reply, "api"));

    bool deferred = false;
    if (CanLoadAfterSettingConfig(tree::Dictionary(reply, "gameConfig"))) {
        deferred = ContinueLoading(reply);
    } else {
        Player().setOnboardedUserStatus(kOnboardingStopped);
    }

    TrackLaunchSource();
    config.received = true;
    TWGenericUtils::LogUserIDtoFireBase(Player().GetTWID());
    if (!deferred) TWSequenceController::ProcessCompleted(TWGameLoader::TWIDInitCompleted);
}

void TWGameDataManager::GetInitConfigFailed() { TWSequenceController::ProcessFailed(TWGameLoader::LoadingInitConfig); }

void TWGameDataManager::ReadServerSettings(const EngineDictionary* reply) {
    const std::string sessionId = tree::Text(reply, "sessionId");
    Player().setCurrentSessionID(sessionId);
    JSONRPCClient::SetGameSessionId(sessionId);

    config.gameDataTimeStamp = tree::Text(reply, "gameDataTimeStamp");
    config.machineConfigTimeStamp = tree::Text(reply, "machineConfigTimeStamp");
    config.gatewayURL = tree::Text(reply, "gatewayUrl");
    config.cdnURL = tree::Text(reply, "cdnURL");
    config.sfsURL = tree::Text(reply, "sfsUrl");
    config.mobileSupportURL = tree::Text(reply, "supportUrlMobile");
    config.userGroup = tree::Text(reply, "user_group");
    config.subjectedToGDPR = tree::Bool(reply, "subjectedToGDPR");
    config.lastFbUser = tree::Text(reply, "lastFbUser");
    config.loyaltyMallURL = tree::Text(reply, "loyaltyUrl", config.loyaltyMallURL);
    config.isGDPR = tree::Bool(reply, "isGDPR");
    if (config.isGDPR) {
        config.dismissibleGDPR = tree::Bool(reply, "dismissibleGDPR");
        config.gdprURL = tree::Text(reply, "GDPRUrl");
    }
    if (!tree::Text(reply, "isPurchaseEnabled").empty())
        config.purchaseEnabled = tree::Bool(reply, "isPurchaseEnabled");
    config.cataboomStatus = tree::Bool(reply, "cataboomStatus", config.cataboomStatus);
}

void TWGameDataManager::ReadPlatformSettings(const EngineDictionary* reply) {
    if (const EngineDictionary* social = tree::Dictionary(reply, "FBData")) {
        VLSUtils::SetFBData(tree::Text(social, "profilePicURl"), tree::Text(social, "clientToken"));
    }
    Player().SetIsSweepStakesEnabled(tree::Bool(reply, "isSweepstakesEnabled"));
    if (tree::Has(reply, "isSubscriptionEnabled"))
        Player().setIsSubscriptionEnabled(tree::Bool(reply, "isSubscriptionEnabled"));

    const EngineDictionary* settings = tree::Dictionary(tree::Dictionary(reply, "gameConfig"), "config");
    if (!settings) return;
    if (const EngineObject* url = tree::Child(settings, "TWPlatformServiceURL")) {
        setPlatformAPIURL(tree::Text(url));
        FetchTWPlatformAPITokenFromServer();
    }
    config.showPreconsentIDFA = tree::Bool(settings, "showPreconsentIDFA");
    config.idfaMinimumOSVersion = tree::Float(settings, "IDFAMinimumOSVersion");
}

bool TWGameDataManager::ContinueLoading(const EngineDictionary* reply) {
    bool deferred = ReportNewAppleLogin();
    if (!deferred) TWSequenceController::ProcessCompleted(TWGameLoader::LoadingCCPA);

    const EngineDictionary* account = tree::Dictionary(reply, "blobIdData");
    const bool isOnboarding = tree::Has(account, "isOnBoardingUser");
    if (account) Player().setOnboardedUserStatus(tree::Int(account, "isOnBoardingUser"));
    if (isOnboarding && Player().getOnboardedUserStatus() == kOnboardingPending) deferred = true;
    if (!isOnboarding || !deferred) config.isCCPA = tree::Bool(reply, "isCCPA");

    config.dismissibleCCPA = tree::Bool(gameConfig, "dismissibleCCPA");
    config.ccpaTermsURL = tree::Text(gameConfig, "CCPATOSUrl");
    config.ccpaPrivacyURL = tree::Text(gameConfig, "CCPAPPUrl");
    config.ccpaMessage = tree::Text(gameConfig, "CCPAMessage");

    if (account) ReadLogins(account);
    UndoUndecidedAccountSwitch();
    if (!deferred) TWSequenceController::ProcessCompleted(TWGameLoader::LoadingInitConfig);
    return deferred;
}

bool TWGameDataManager::CanLoadAfterSettingConfig(const EngineDictionary* outerConfig) {
    bool canLoad = false;
    if (tree::Count(tree::Dictionary(outerConfig, "config")) == 0) {
        ReportError("NULL value for Game Config", "Game config request success | response is NULL");
    } else {
        ApplyGameConfig(outerConfig);
        canLoad = !AlertStopConditions();
    }
    TrackLaunchLink();
    return canLoad;
}

void TWGameDataManager::ApplyGameConfig(const EngineDictionary* outerConfig) {
    setGameConfig(tree::Dictionary(outerConfig, "config"));
    Analytics().SetAdjustS2SEnabled(tree::Int(gameConfig, "adjustS2SEnabled"));
    config.isMaintenance = tree::Bool(gameConfig, "isMaintenance");
    config.forceUpdate = tree::Bool(outerConfig, "forceUpdate");
    config.userBanned = tree::Bool(gameConfig, "userBanned");
    config.askForIDFAPermission = tree::Bool(gameConfig, "askForIDFAPermission");
    config.leanplumEnabled = tree::Bool(gameConfig, "leanplumEnabled");
    config.trcEnabled = tree::Bool(gameConfig, "trcEnabled");
    config.leanplumGuestName = tree::Text(gameConfig, "leanplumGuestName", config.leanplumGuestName);
    if (!config.leanplumEnabled) return;

    config.leanplumAppId = tree::Text(gameConfig, "leanplumAppId");
    config.leanplumDevKey = tree::Text(gameConfig, "leanplumDevKey");
    config.leanplumLiveKey = tree::Text(gameConfig, "leanplumLiveKey");
    TWPlatformSDKManager& marketing = *TWPlatformSDKManager::GetInstance();
    marketing.InitializeLeanplum(TWGame::GetDeploymentMode() == TWGame::kDevelopmentMode, config.leanplumAppId,
                                 config.leanplumDevKey, config.leanplumLiveKey);
    marketing.SetUserIdentifier(Player().GetTWID());
}

bool TWGameDataManager::AlertStopConditions() {
    if (config.forceUpdate) {
        config.forceUpdateURL = tree::Text(gameConfig, "forceUpdateUrl");
        AlertForcedUpdate(gameConfig, config.forceUpdateURL);
    }
    if (config.isMaintenance) AlertMaintenance(gameConfig);
    if (config.userBanned) {
        config.unbanURL = tree::Text(gameConfig, "userBannedUrl");
        AlertBan(gameConfig, config.unbanURL);
    }
    return config.forceUpdate || config.isMaintenance || config.userBanned;
}

void TWGameDataManager::FetchTWPlatformAPITokenFromServer() {
    const auto request = MakeRef<TWPlatformEventServiceAPI>(
        config.platformAPIURL + "/token", Callback(this, &TWGameDataManager::TWPlatformAPITokenSuccess),
        Callback(this, &TWGameDataManager::TWPlatformAPITokenFailed),
        "Authorization: Basic " + GetSettings().platformCredential);
    TWCommunicationManager::GetManager()->RegisterService("api", "token", request);
    TWCommunicationManager::GetManager()->SendData("api", "token", "");
}

void TWGameDataManager::TWPlatformAPITokenSuccess(EngineDictionary* reply) {
    LogTokenReply(reply);
    const std::string token = tree::Text(reply, "token");
    if (token.empty()) return;
    setPlatformAPIToken(token);
    TWPlatformEventManager::GetInstance()->FetchEventsFromServer();
}

void TWGameDataManager::TWPlatformAPITokenFailed(EngineDictionary* reply) { LogTokenReply(reply); }

void TWGameDataManager::ShowGDPR() {
    if (config.isGDPR && !CCPAWidget::IsAsking()) TWGame::GetInstance()->LoadPopup("GDPRPopup", true, false, nullptr);
}

void TWGameDataManager::UpdateCCPAStatus(const std::string& status) {
    TWGame::GetTWGameDelegate()->ShowLoadSpinner(kCCPASpinner);
    JSONRPCClient::CallServerMethodWithParamsDisableHashing(
        Callback(this, &TWGameDataManager::UpdateCCPAStatusSuccess),
        Callback(this, &TWGameDataManager::UpdateCCPAStatusFailed), "Privacy.setCCPA",
        {Player().GetUserIdWithPrefix(), TWGenericUtils::GetPlatform(), TWGenericUtils::GetGameVersion(), status});
}

void TWGameDataManager::UpdateCCPAStatusSuccess(EngineObject* reply) {
    TWGame::GetDelegateManager()->TriggerSucessCall(kCCPAStatusDelegate, reply);
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kCCPASpinner);
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingCCPA);
}

void TWGameDataManager::UpdateCCPAStatusFailed(EngineObject* failure) {
    TWGame::GetDelegateManager()->TriggerFailCall(kCCPAStatusDelegate, failure);
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kCCPASpinner);
    TWSequenceController::ProcessFailed(TWGameLoader::LoadingCCPA);
}

} // namespace tarnwick
