/*
 * Ties the player's identity to the social network session while the game loads.
 * FetchingFBUserData is a loading step: it asks for the profile and reports LoadingSyncingFBData
 * as completed when a user has been linked, a stored one tried, or nobody is logged in. RenewLogin
 * runs beside the loading and reports no step; it logs in again, then saves the profile and shares
 * it with marketing. Both go through FetchProfile and share its pair of observers, so one fetch at
 * a time can be waited for.
 */
#include "core/loading/SocialLoadingSteps.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameEvents.h"
#include "core/TWPlatformSDKManager.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/EngineString.h"
#include "features/social/SocialNetworkAccess.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/social/TWFacebookEvents.h"
#include "foundation/ErrorReport.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kUserIdKey = "USER_ID_KEY";
// Marks a stored id that is not adopted as a Facebook ID, and doubles as the default when nothing
// is stored.
constexpr const char* kGuestPrefix = "TW_";

using whitelabel::PlayerService;

void LinkUser(const std::string& userId) {
    // Set first, because the stored id and the analytics id are read back from the player service.
    PlayerService().SetFacebookID(userId);
    UserDefaults().setString(PlayerService().GetUserIdWithPrefix(), kUserIdKey);
    UserDefaults().synchronize();
    TarnwickAnalyticsManager::GetInstance()->InitializeInHouseAnalyticsWithFBID(
        PlayerService().GetFacebookIDWithPrefix());
}

void FallBackOnStoredUser() {
    const std::string stored = UserDefaults().getString(kUserIdKey, kGuestPrefix);
    // With nothing stored the default itself begins with the prefix, so the player service is left
    // as it is.
    if (!stored.starts_with(kGuestPrefix)) PlayerService().SetFacebookID(stored);
    ReportError("FBUserDataLoaded", "User id fetch gave empty string");
}

// Empty fields are skipped, so a profile without an email address sends no email attribute.
void ShareProfileWithMarketing() {
    TWPlatformSDKManager& marketing = *TWPlatformSDKManager::GetInstance();
    if (const std::string id = SocialNetwork().GetUserID(); !id.empty()) marketing.SetFacebookId(id);
    if (const std::string email = SocialNetwork().GetEmail(); !email.empty()) marketing.SetUserEmail(email);
    if (const std::string name = SocialNetwork().GetFirstName(); !name.empty()) marketing.SetUserFirstName(name);
}

} // namespace

// Without a login it returns false and leaves the player's ID untouched.
bool SocialLoadingSteps::AdoptSessionUser() {
    if (!SocialNetwork().IsLoggedIn()) return false;
    PlayerService().SetFacebookID(SocialNetwork().GetSessionUserId());
    return true;
}

void SocialLoadingSteps::TrackSync() {
    TWGame& game = *TWGame::GetInstance();
    if (!game.getFbSyncingSession()) return;
    TWCasinoManager& casino = *TWCasinoManager::GetInstance();
    TarnwickAnalyticsManager::GetInstance()->TrackFbSyncEvent(
        game.getFbSyncMachineName(), game.getFbSyncPopupName(), std::to_string(casino.GetPrimaryCurrency()),
        std::to_string(casino.GetXP()), std::to_string(casino.GetCurrentLevel()));
    // Cleared after the report, so that one sync is tracked once however often this is called.
    game.setFbSyncingSession(false);
}

void SocialLoadingSteps::FetchingFBUserData() {
    const bool loggedIn = SocialNetwork().IsLoggedIn();
    Post(TWGameEvents::TWLoadingCompletedProcess,
         EngineString::Create(loggedIn ? "DoFBLogin Success" : "DoFBLogin Fail"));
    // A player who has logged out meanwhile has no profile to wait for.
    if (!loggedIn) return TWSequenceController::ProcessCompleted(TWGameLoader::LoadingSyncingFBData);
    FetchProfile({this, &SocialLoadingSteps::FBUserDataFetchSucess},
                 {this, &SocialLoadingSteps::FBUserDataFetchFailed});
}

// Asks again for the profile and leaves both observers registered, so the next answer reaches the
// same two handlers. The friends are not requested again.
void SocialLoadingSteps::FBUserDataFetchFailed() { SocialNetwork().PopulateUserDetails(); }

void SocialLoadingSteps::FBUserDataFetchSucess() {
    // Comes first, so that a later profile notification cannot complete the step a second time.
    StopObservingProfile();
    const std::string userId = SocialNetwork().GetUserID();
    // Either way the step is completed below: an empty id does not hold up the loading.
    userId.empty() ? FallBackOnStoredUser() : LinkUser(userId);
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingSyncingFBData);
}

void SocialLoadingSteps::RenewLogin() {
    if (!SocialNetwork().IsLoggedIn()) return;
    SocialNetwork().LogIntoFBWithPresetPermissions();
    Observe(TWFacebookEvents::FBSessionLoginSuccess(), this, &SocialLoadingSteps::FBLoginSuccess);
    // A failed login just ends the observation; what the player service already holds stays.
    Observe(TWFacebookEvents::FBSessionLoginFail(), this, &SocialLoadingSteps::StopObservingLogin);
}

void SocialLoadingSteps::FBLoginSuccess() {
    StopObservingLogin();
    // Unlike the loading step, this fetch gives up at its first failure.
    FetchProfile({this, &SocialLoadingSteps::FBUserDataRecievedOnSkip},
                 {this, &SocialLoadingSteps::StopObservingProfile});
}

void SocialLoadingSteps::FBUserDataRecievedOnSkip() {
    StopObservingProfile();
    PlayerService().SaveFacebookDetails(PlayerService().GetBlobID());
    // The login is checked again because the player may have logged out while the answer was on
    // its way.
    if (SocialNetwork().IsLoggedIn()) ShareProfileWithMarketing();
}

void SocialLoadingSteps::FetchProfile(Callback onReceived, Callback onFailed) {
    // Removes the callbacks of an earlier fetch, which would otherwise run beside the new ones.
    // That earlier caller then hears nothing more, so do not start a fetch while the loading step
    // still waits for its own.
    StopObservingProfile();
    VLSNotificationCenter& notifications = *VLSNotificationCenter::sharedNotificationCenter();
    notifications.addObserver(std::move(onReceived), TWFacebookEvents::FBUserDataRecievedNotification());
    notifications.addObserver(std::move(onFailed), TWFacebookEvents::FBUserDataFetchFailedNotification());
    // Requested after the observers are in place, so that even an immediate answer is heard.
    SocialNetwork().PopulateUserDetails();
    SocialNetwork().PopulateFriendsDetails(false);
}

// Success and failure go together: whichever arrives, the other must not stay registered for a
// later fetch.
void SocialLoadingSteps::StopObservingProfile() {
    StopObserving(TWFacebookEvents::FBUserDataRecievedNotification(), this);
    StopObserving(TWFacebookEvents::FBUserDataFetchFailedNotification(), this);
}

void SocialLoadingSteps::StopObservingLogin() {
    StopObserving(TWFacebookEvents::FBSessionLoginSuccess(), this);
    StopObserving(TWFacebookEvents::FBSessionLoginFail(), this);
}

} // namespace tarnwick
