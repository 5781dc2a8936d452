/*
 * Times one loading cycle and reports its steps as analytics records. TrackStartGameLoading resets
 * the shared loading state, the calls that follow stamp times into it or send events measured
 * against it, and TrackFinishGameLoading closes the cycle through EndLoadingCycle and passes
 * balances and profile to the marketing SDK. Events that must wait for the user are kept as times
 * and flags until SendLoadingEventsThatWaitedForUser sends them. The pause and resume calls
 * collect minimised time separately. Launch and general game actions are recorded directly,
 * without the loading state.
 */
#include "core/TWGame.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/TWAdvanceAnalyticsManager.h"
#include "services/analytics/TWInHouseAnalytics.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

using engine::Clock;

namespace {

constexpr const char* kInstallReportedKey = "game_action_install";
// Passing this limit only adds an error report; the long time is still returned and sent.
constexpr long kLongestPlausibleLoadingSeconds = 3600;

// Falls back to 0 while there is no user data manager or no player object, so loading can finish
// without either.
float StoredMonetizationFactor() {
    const TWUserDataManager* users = TWGame::GetUserDataManager();
    const TWUserData* player = users ? users->getTWUserObject() : nullptr;
    return player ? tree::Float(player->getParameters(), "monetization_factor") : 0;
}

// The stored name wins unless it is empty or the placeholder "Guest". After that a social login
// supplies the name, and without one the configured guest name is used.
std::string FirstNameForMarketing(bool socialLogin) {
    const TWUserDataManager* users = TWGame::GetUserDataManager();
    const std::string name = users ? users->GetFirstName() : "";
    if (!name.empty() && name != "Guest") return name;
    if (socialLogin) return TWFacebookAdapter::GetInstance()->GetFirstName();
    const TWGameDataManager* gameData = TWGame::GetGameDataManager();
    return gameData ? gameData->GetLeanplumGuestName() : "";
}

// Empty values are skipped, so a missing id, email or name is not sent as a blank.
void SendProfileToMarketing(bool socialLogin) {
    TWPlatformSDKManager& marketing = *TWPlatformSDKManager::GetInstance();
    if (socialLogin) {
        TWFacebookAdapter& social = *TWFacebookAdapter::GetInstance();
        if (const std::string id = social.GetUserID(); !id.empty()) marketing.SetFacebookId(id);
        if (const std::string email = social.GetEmail(); !email.empty()) marketing.SetUserEmail(email);
    }
    if (const std::string name = FirstNameForMarketing(socialLogin); !name.empty()) marketing.SetUserFirstName(name);
}

} // namespace

// An exit call for a screen that was not shown changes nothing, because the visit has no start to
// measure from.
void TarnwickAnalyticsManager::ScreenVisit::Leave() {
    if (shown != 0) left = Clock::Seconds();
}

void TarnwickAnalyticsManager::RecordLoading(Text label, Text value1, Text value2) {
    Record({"sysops", "loading", label, value1, value2});
}

std::string TarnwickAnalyticsManager::ElapsedLoadingTime() const {
    return std::to_string(loading.SecondsAt(Clock::Seconds()));
}

void TarnwickAnalyticsManager::PauseLoadingClock() {
    if (loading.start != 0) loading.minimisedAt = Clock::Seconds();
}

// Adds the finished pause and clears its mark in one step, so a second resume without a new pause
// adds nothing. Minimised at 100 and resumed at 130, the total grows by 30.
void TarnwickAnalyticsManager::ResumeLoadingClock() {
    if (loading.start == 0 || loading.minimisedAt == 0) return;
    loading.minimisedSeconds += Clock::Seconds() - std::exchange(loading.minimisedAt, 0);
}

void TarnwickAnalyticsManager::TrackStartGameLoading() {
    // Drops the pauses, screen visits and pending flags of an earlier cycle, so it has to come
    // before the new start time is set.
    loading = {};
    loading.start = Clock::Seconds();
    loading.userDataEventDue = true;
    if (tracker) tracker->ResetLocalTimer();
    if (advanced) advanced->TrackLoadingStart();
}

void TarnwickAnalyticsManager::SendLoadingEventsThatWaitedForUser() {
    TrackStartGameLoadingPrivate();
    TrackInitConfigLoadingPrivate();
    // One flag serves both screens. Each private method checks its own shown time, so a screen
    // that was not shown sends nothing.
    if (std::exchange(loading.screenEventPending, false)) {
        TrackLoginScreenLoadingPrivate();
        TrackFBReconnectScreenLoadingPrivate();
    }
}

void TarnwickAnalyticsManager::TrackStartGameLoadingPrivate() {
    RecordLoading("started_loading");
    velisto::VLSUserDefaults& defaults = velisto::UserDefaults();
    if (defaults.getBool(kInstallReportedKey)) return;
    // Stored and flushed before the install events go out, so an interruption in between can lose
    // them but not repeat them on the next start.
    defaults.setBool(true, kInstallReportedKey);
    defaults.synchronize();
    Record({"game_action", "install"});
    TWPlatformSDKManager::GetInstance()->LogCustomEvent("game_install");
}

// Kept outside the loading state, so a later TrackStartGameLoading does not erase it. The private
// method turns it into elapsed seconds when the event is sent.
void TarnwickAnalyticsManager::TrackInitConfigLoading() { initConfigTime = Clock::Seconds(); }

void TarnwickAnalyticsManager::TrackInitConfigLoadingPrivate() {
    RecordLoading("init_config", std::to_string(loading.SecondsAt(initConfigTime)));
}

void TarnwickAnalyticsManager::TrackGameDataLoading() { RecordLoading("game_data_loading", ElapsedLoadingTime()); }

void TarnwickAnalyticsManager::TrackUserDataLoadingStart() {
    // Repeated calls keep the first time, so a fetch that is started again is measured from its
    // first attempt.
    if (loading.userDataStart == 0) loading.userDataStart = Clock::Seconds();
}

void TarnwickAnalyticsManager::TrackUserDataLoading() {
    // TrackStartGameLoading sets this flag, so the event goes out at most once per cycle.
    if (!std::exchange(loading.userDataEventDue, false)) return;
    // Plain clock difference, with no minimised time taken off: a fetch begun at 1004 and finished
    // at 1009 gives "5". It stays empty if no start was stamped.
    const std::string fetchSeconds =
        loading.userDataStart != 0 ? std::to_string(Clock::Seconds() - loading.userDataStart) : "";
    RecordLoading("user_data_loading", ElapsedLoadingTime(), fetchSeconds);
}

void TarnwickAnalyticsManager::TrackLoginScreenLoading() {
    // Must be set before the branch, since the private method sends nothing while it is 0.
    loading.loginScreen.shown = Clock::Seconds();
    if (tracker && tracker->GetSessionStarted()) {
        TrackLoginScreenLoadingPrivate();
    } else {
        loading.screenEventPending = true;
    }
}

void TarnwickAnalyticsManager::TrackLoginScreenLoadingPrivate() {
    if (loading.loginScreen.shown != 0) RecordLoading("login_screen", ElapsedLoadingTime());
}

void TarnwickAnalyticsManager::TrackLoginScreenExit() { loading.loginScreen.Leave(); }

void TarnwickAnalyticsManager::TrackFBReconnectScreenLoading() {
    loading.reconnectScreen.shown = Clock::Seconds();
    if (tracker && tracker->GetSessionStarted()) {
        TrackFBReconnectScreenLoadingPrivate();
    } else {
        loading.screenEventPending = true;
    }
}

void TarnwickAnalyticsManager::TrackFBReconnectScreenLoadingPrivate() {
    if (loading.reconnectScreen.shown != 0) RecordLoading("fb_reconnect_screen", ElapsedLoadingTime());
}

void TarnwickAnalyticsManager::TrackFBReconnectScreenExit() { loading.reconnectScreen.Leave(); }

void TarnwickAnalyticsManager::TrackFBLoginSuccess() { RecordLoading("fb_login_success", ElapsedLoadingTime()); }

void TarnwickAnalyticsManager::TrackFinishGameLoading(Text coins, Text xp, Text other) {
    const bool socialLogin = TWFacebookAdapter::GetInstance()->IsLoggedIn();
    const long screenSeconds = loading.loginScreen.Seconds() + loading.reconnectScreen.Seconds();
    // Zeroes the start time, so it is called once and its result is kept for the records below.
    // The screen seconds are sent beside this figure, not subtracted from it.
    const long loadSeconds = EndLoadingCycle();
    SetMonetizationFactor(StoredMonetizationFactor());

    Record({"sysops", "loading", "loading_complete", "", "", "", coins, xp, other, currentLevel});
    Record({"sysops", "loading", "load_time", std::to_string(loadSeconds), std::to_string(screenSeconds),
            socialLogin ? "sync_user" : "guest", coins, xp, other, currentLevel});
    if (advanced) advanced->TrackLoadingComplete();

    SendBalancesToMarketing(coins, xp);
    TWPlatformSDKManager::GetInstance()->LogCustomEvent("loading_complete");
    SendProfileToMarketing(socialLogin);
}

// Exactly 3600 seconds passes without a report, 3601 is reported, and both are returned unchanged.
long TarnwickAnalyticsManager::EndLoadingCycle() {
    const std::time_t now = Clock::Seconds();
    const long seconds = loading.SecondsAt(now);
    if (seconds > kLongestPlausibleLoadingSeconds) {
        velisto::ReportError(
            "LoadingTimeError",
            engine::Format(
                "Loading Time = %ld, Loading Start Time =  %ld, Loading End Time =  %ld, Minimized Duration = %ld",
                seconds, loading.start, now, loading.minimisedSeconds));
    }
    // With a start of 0 the pause and resume calls do nothing until the next cycle begins.
    loading.start = loading.minimisedSeconds = 0;
    // A clock set back during loading can make the result negative; -5 becomes 0.
    return std::max(seconds, 0L);
}

void TarnwickAnalyticsManager::TrackForceUpdate() { RecordLoading("force_update"); }

void TarnwickAnalyticsManager::TrackMaintenanceMode() { RecordLoading("maintenance_mode"); }

void TarnwickAnalyticsManager::TrackBannedUser() { RecordLoading("banned_user"); }

void TarnwickAnalyticsManager::TrackProductLoadSuccess() { RecordLoading("iap_loading_success"); }

void TarnwickAnalyticsManager::TrackProductLoadFailed() { RecordLoading("iap_loading_failed"); }

void TarnwickAnalyticsManager::TrackGameLaunch(Text trackingId, Text launchType) {
    TrackGameLaunch(trackingId, "", launchType);
}

void TarnwickAnalyticsManager::TrackGameLaunch(Text trackingId, Text socialTrackingId, Text launchType) {
    Record({"game_action", launchType, "launch", trackingId, socialTrackingId});
}

// The record takes the action before the label, the reverse of the parameter order.
void TarnwickAnalyticsManager::TrackGameAction(Text label, Text action) { Record({"game_action", action, label}); }

void TarnwickAnalyticsManager::TrackTWIDGenerated() { Record({"game_action", "tw_id generated"}); }

} // namespace tarnwick
