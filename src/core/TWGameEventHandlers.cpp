/*
 * Routes what happens to the running game, such as named events, app launches, network changes and
 * social logins, to the managers and the delegate. HandleEvent is the hub: it acts on some names
 * itself, keeps a few from the delegate and forwards the others, and several handlers here report
 * through it. Many paths depend on gameLoadingCompleted: before it is set, launches are queued and
 * logins go to the loader. Feature reveals pass through RaiseCurtain, which puts a placeholder
 * popup in the queue while the reveal's screen runs.
 */
#include "core/MaxBetUpdate.h"
#include "core/TWGameEvents.h"
#include "core/TWGameState.h"
#include "core/TWPlatformSDKManager.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/base/Log.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/gifting/TWGiftingSystem.h"
#include "features/leaderboards/DueloraSurfacing.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/Base64.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "services/ads/TWGeneralAdDummyPopup.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/animation/StarEmitter.h"
#include "ui/popups/TWNetworkDisconnectPopup.h"
#include "ui/popups/TWPopupManager.h"

namespace tarnwick {

using namespace velisto;

namespace {

// Ties a word looked for in the event's name to the star animation and particles that reveal it.
struct StarReveal {
    const char* name;
    AnimationType type;
    const char* particles;
};

// The first row whose name occurs in the event wins, so no name may be contained in a later one.
// "VipLMBothUnlock" holds neither "VipUnlock" nor "LMUnlock" as an unbroken run, so it reaches its
// own row.
constexpr StarReveal kStarReveals[] = {
    {"VipUnlock", AnimationType::VipUnlock, ""},
    {"LMUnlock", AnimationType::LoyaltyMallUnlock, ""},
    {"VipLMBothUnlock", AnimationType::VipAndLoyaltyMallUnlock, ""},
    {"GPSurfacing", AnimationType::LoungeSurfacing, ""},
    {"SweepStakes", AnimationType::Sweepstakes, "SweepstakesParticle_00"},
};

bool Mentions(const std::string& event, const char* word) { return event.find(word) != std::string::npos; }

// Tries the star reveals, then the tournament's, then the welcome screen, whose name serves both
// as the word to find and as the screen to create. Returns null when nothing matches.
Ref<VLSGameScreen> CreateRevealScreen(const std::string& event) {
    constexpr const char* kWelcomeScreen = "WelcomeCelebrationScreen";
    for (const StarReveal& reveal : kStarReveals) {
        if (Mentions(event, reveal.name)) return MakeRef<StarEmitter>(reveal.type, reveal.particles);
    }
    if (Mentions(event, "Duelora")) return DueloraSurfacing::Create();
    return Mentions(event, kWelcomeScreen) ? TWGame::GetTWGameDelegate()->CreateScreenObject(kWelcomeScreen) : nullptr;
}

void ResetSurveyCount() {
    if (auto* record = TWGame::GetCustomeUserData<whitelabel::WLUserData>()) record->surveyCount = 0;
    TWGame::GetUserDataManager()->SaveModifiedUserData();
}

/// A timed event that brings its own challenges voids the progress on the old ones.
void DropSupersededChallenges() {
    TWUserData& record = *TWGame::GetUserData();
    for (const EngineObject* event :
         tree::Children(tree::Array(TWGame::GetGameDataManager()->getEventGameData(), "events"))) {
        // An event without challenge data leaves the player's progress alone.
        if (tree::Count(tree::Dictionary(event, "dailyChallengeData")) == 0) continue;
        record.dailyChallengeDetails->Clear();
        // The progress is also held in the record's raw parameters, so both copies are emptied
        // together.
        if (auto* baseline = tree::Dictionary(record.getParameters(), "dailyChallengeDetails")) baseline->Clear();
    }
}

void LogLaunchType() {
    engine::Log("Launch type : %s", TWGenericUtils::GetInstance()->GetAppLaunchParam("type").c_str());
}

void TrackSocialLaunch(const TWGenericUtils& device) {
    const std::string type = device.GetAppLaunchParam("type");
    const std::string socialId = device.GetAppLaunchParam("fbTrackingId");
    // Both the type and the social id are needed; a launch with just one of them is not tracked.
    if (type.empty() || socialId.empty()) return;
    TarnwickAnalyticsManager::GetInstance()->TrackGameLaunch(device.GetAppLaunchParam("trackingId"), socialId, type);
}

} // namespace

// The checks up to NoMorePopups act and fall through, so the delegate hears of those events too.
// Each check after them returns, which keeps its event from the delegate. Without a delegate the
// event is dropped altogether.
void TWGame::HandleEvent(const std::string& name) {
    if (!state->delegate) return;
    // Two words are read from one name: the first says that the popup closed, the second whether
    // to play the maximum bet.
    if (Mentions(name, "BETUNLOCK_CLOSE"))
        PostMaxBetToMachine(state->delegate->getActiveMachine(), Mentions(name, "PLAYMAXBET"));
    if (name == "SURVEY_REWARD_COLLECTED") state->gifting->RefreshAfterSurvey();
    if (name == "RESET_SURVEY_COUNT") ResetSurveyCount();
    if (name == TWGameEvents::NoMorePopups) ReTriggerFailedServices();

    if (name == TWGameEvents::TimeEventDataFetched) return DropSupersededChallenges();
    if (Mentions(name, "CurtainRaiser:")) return RaiseCurtain(name);
    if (Mentions(name, "NPS_ACTIVE")) return TWPlatformSDKManager::GetInstance()->SetUserAttributeNPSActive(true);
    if (Mentions(name, "NPS_INACTIVE")) return TWPlatformSDKManager::GetInstance()->SetUserAttributeNPSActive(false);
    state->delegate->HandleEvent(name);
}

void TWGame::RaiseCurtain(const std::string& event) {
    // The challenges' introduction is a popup of its own and needs neither the placeholder nor a
    // screen.
    if (Mentions(event, "DailyChallege")) return state->dailyChallenges->ShowDailyChallengeIntroPopup();

    // Only the end of a reveal closes the placeholder, so there must be none without a screen.
    const Ref<VLSGameScreen> screen = CreateRevealScreen(event);
    if (!screen) return;
    state->placeholderPopup = MakeRef<TWGeneralAdDummyPopup>();
    TWPopupManager* popups = TWPopupManager::GetInstance();
    // Emptying the queue dropped a popup still waiting or shown to tell what the player had been given, as the new VIP
    // tier of a first purchase, whose reveal follows its success popup: such a popup stays, to be shown or closed
    // after the reveal.
    popups->RemoveAllPopupsFromQueue(true);
    // Added after the queue is emptied, so that the clearing does not touch it.
    popups->AddPopup(state->placeholderPopup, true);
    VLSScreenManager::GetInstance()->AddScreen(screen);
}

void TWGame::PurchaseSuccess(EngineDictionary* purchase) { state->delegate->HandlePurchaseSuccess(purchase); }

// Reads the launch options, stores them as the launch parameters and acts on them. Without options
// it does nothing, and the earlier parameters stay.
void TWGame::PerformAppLaunchTasks() {
    const std::string options = TWGenericUtils::GetLaunchOptionsEncodedString();
    if (options.empty()) return;
    TWGenericUtils& device = *TWGenericUtils::GetInstance();
    LogLaunchType();
    device.setAppLaunchParams(tree::Dictionary(VLSJSONParser::ParseData(base64_decode(options))));

    // A launch during loading is only flagged. InitiliazeGame later sets gameLoadingCompleted,
    // clears the flag and calls this method again, which then gets past this line.
    if (!gameLoadingCompleted) return state->userDataManager->SetNewLinkEventInQueue(true);
    state->userDataManager->NewLaunchEvent();
    state->userDataManager->GetRewardFromPromotionLink();
    LogLaunchType();
    // Reads the parameters stored above, so it must follow setAppLaunchParams.
    TrackSocialLaunch(device);
}

void TWGame::AppLaunchWithOpenURL() {
    appLaunchState = APP_LAUNCH_STATES::Link;
    PerformAppLaunchTasks();
}

// Records the launch state alone; unlike AppLaunchWithOpenURL, it does not process the launch
// options.
void TWGame::AppLaunchWithFbOpenURL() { appLaunchState = APP_LAUNCH_STATES::Link; }

void TWGame::AppLaunchWithPushNotification() {
    appLaunchState = APP_LAUNCH_STATES::PushNotification;
    PerformAppLaunchTasks();
}

void TWGame::UserAcquisitionChanged() { TWSequenceController::ProcessCompleted(TWGameLoader::UAInitCompleted); }

void TWGame::UserAcquisitionUpdated() { UserAcquisitionChanged(); }

void TWGame::SetIpAddress(EngineString* address) { ipAddress = tree::Text(address); }

// During loading the loader takes the result. Afterwards the adapter is asked, because this call
// also covers a player who declined.
void TWGame::FBLoggedIn() {
    if (!gameLoadingCompleted) return state->loader->HandleFBLogin(true);
    HandleEvent(TWFacebookAdapter::GetInstance()->IsLoggedIn() ? TWGameEvents::UserLoggedInToFB
                                                               : TWGameEvents::UserDeclinedFBLogin);
}

void TWGame::FBSessionExpired() {}

void TWGame::RefreshGameOnNewSession() {
    // The popup is asked for only if the popup manager reports itself idle; otherwise this call
    // shows nothing.
    if (TWPopupManager::GetInstance()->PollIdleStatus()) LoadPopup("ReconnectInfoPopup", true, false, nullptr);
}

void TWGame::NetworkIsNotAvailable() {
    HandleEvent(TWGameEvents::NetworkDisabled);
    TWPopupManager::GetInstance()->AddPopup(MakeRef<velisto::TWNetworkDisconnectPopup>().Get(), true);
}

void TWGame::NetworkIsAvailable() {
    // Runs again the loading steps that failed while offline; once loading has completed it does
    // nothing.
    ReTriggerFailedServices();
    HandleEvent(TWGameEvents::NetworkEnabled);
}

void TWGame::ExitedFromLoyaltyMall() { ReportGUI("btg_loyalty_icon", "click"); }

void TWGame::UpdateXPBar() { state->delegate->XPBarUpdatedToNewLevel(); }

} // namespace tarnwick
