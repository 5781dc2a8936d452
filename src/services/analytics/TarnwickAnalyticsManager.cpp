/*
 * Stands between the game and its analytics services: the in-house tracker, Adjust, the advanced
 * analytics and Facebook. Each service is created by its own initialising call, and calls for a
 * missing one do nothing or return a neutral value. The `Track` methods for in-house events fill
 * an `AnalyticsRecord`, `RecordWithStanding` adds the player's level and VIP standing, and
 * `Record` hands it to the tracker. `sessionActive` remembers whether a session is running, so
 * that a service whose user or token changes midway can start its session again.
 */
#include "services/analytics/TarnwickAnalyticsManager.h"

#include "features/social/TWFacebookAdapter.h"
#include "foundation/NumberConversion.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/TWAdjustAdapter.h"
#include "services/analytics/TWAdvanceAnalyticsManager.h"
#include "services/analytics/TWInHouseAnalytics.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

using velisto::UserDefaults;

namespace {

constexpr const char* kLevelKey = "CURRENT_LEVEL_FOR_ANALYTICS";
constexpr const char* kAdvancedUserKey = "AAM_User";
constexpr const char* kAdjustTokenKey = "AdjustKey";

// The position is the enumerator's number, so entries must keep the order of `PlatForm`; the
// genres below follow `GenreType` in the same way.
constexpr std::array kPlatformNames = {"iOS", "Android", "Amazon", "Windows"};
constexpr std::array kGenreNames = {"slots", "poker", "bingo", "blackjack", "trivia", "keno"};

// With four platform names, value 1 gives "Android" and value 4 gives an empty string. A negative
// value turns into a huge `size_t` and so gives an empty string too.
template <class Names, class Enumeration>
std::string NameOf(const Names& names, Enumeration value) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "";
}

TWAdjustAdapter::AppSecret ConfiguredAppSecret() {
    const auto& numbers = velisto::GetSettings().attributionSecret;
    TWAdjustAdapter::AppSecret secret;
    // `std::copy` checks no bounds: the settings must not hold more numbers than `AppSecret` has
    // room for.
    std::copy(numbers.begin(), numbers.end(), secret.begin());
    return secret;
}

Ref<TarnwickAnalyticsManager>& TarnwickAnalyticsManagerInstance() {
    static auto* instance = new Ref<TarnwickAnalyticsManager>;
    return *instance;
}

} // namespace

TarnwickAnalyticsManager* TarnwickAnalyticsManager::GetInstance() {
    Ref<TarnwickAnalyticsManager>& instance = TarnwickAnalyticsManagerInstance();
    if (!instance) instance = Ref<TarnwickAnalyticsManager>::Adopt(new TarnwickAnalyticsManager);
    return instance;
}

// The next `GetInstance` makes a new manager. It gets the level back from the user defaults, but
// the services have to be initialised again.
void TarnwickAnalyticsManager::Purge() { TarnwickAnalyticsManagerInstance() = nullptr; }

// The reference is valid until `Purge`, so fetch it anew for each use instead of keeping it.
TarnwickAnalyticsManager& Analytics() { return *TarnwickAnalyticsManager::GetInstance(); }

// The level is "1" until one has been stored. It is written back at once, so the key exists after
// the first run. Note that `setString` takes the value first and the key second.
TarnwickAnalyticsManager::TarnwickAnalyticsManager() : currentLevel(UserDefaults().getString(kLevelKey, "1")) {
    UserDefaults().setString(currentLevel, kLevelKey);
}

void TarnwickAnalyticsManager::InitializeCurrentLevel(long level) {
    currentLevel = std::to_string(level);
    UserDefaults().setString(currentLevel, kLevelKey);
}

void TarnwickAnalyticsManager::SetInGameCurrencyNames(Text primary, Text secondary, Text tertiary) {
    primaryCurrencyName = primary;
    secondaryCurrencyName = secondary;
    tertiaryCurrencyName = tertiary;
}

// Without a tracker the factor is dropped, not kept for later.
void TarnwickAnalyticsManager::SetMonetizationFactor(float factor) {
    if (tracker) tracker->setMonetizationFactor(velisto::NumberToString(factor));
}

// Sends nothing, despite its name. The three numbers are kept as text and go out with each later
// record that passes through `RecordWithStanding`.
void TarnwickAnalyticsManager::TrackVIPEvent(Text /*name*/, int tier, std::int64_t statusPoints,
                                             std::int64_t rewardPoints, Text, Text, Text) {
    vipTier = std::to_string(tier);
    vipStatusPoints = std::to_string(statusPoints);
    vipRewardPoints = std::to_string(rewardPoints);
}

std::string TarnwickAnalyticsManager::GetPlatform(PlatForm platform) { return NameOf(kPlatformNames, platform); }

std::string TarnwickAnalyticsManager::GetGenreType(GenreType genre) { return NameOf(kGenreNames, genre); }

void TarnwickAnalyticsManager::InitializeInHouseAnalytics(Text appId, PlatForm platform, Text url) {
    // A second call changes nothing, even with another URL or app id.
    if (tracker) return;
    tracker = MakeRef<TWInHouseAnalytics>();
    // The user and Facebook ids are still unknown here and follow through
    // `ReinitializeInHouseAnalyticsWithUser`. The version is read now, so it has to be set
    // beforehand.
    tracker->Initialize(appId, "", "", GetPlatform(platform), url, version);
}

// False means that a tracker exists but the user id is empty; without a tracker there is nothing
// to do and the answer is true. The Facebook id is taken over even when the user id is refused.
bool TarnwickAnalyticsManager::ReinitializeInHouseAnalyticsWithUser(Text userId, Text fbId, long serverTime) {
    if (!tracker) return true;
    tracker->setFBID(fbId);
    if (userId.empty()) return false;
    if (userId != tracker->GetUserId()) ChangeTrackerUser(userId, serverTime);
    SendLoadingEventsThatWaitedForUser();
    return true;
}

void TarnwickAnalyticsManager::ChangeTrackerUser(Text userId, long serverTime) {
    // The tracker can be without a session while the manager has one, because it needs a user to
    // start; `sessionActive` covers that case.
    if (tracker->GetSessionStarted() || sessionActive) {
        // The order matters: the old session ends under the old user, and the new one starts with
        // the new user and the server's clock already in place.
        tracker->StopSession();
        tracker->SetUserID(userId);
        tracker->SetServerTimeStamp(serverTime);
        tracker->StartSession();
    }
    UserDefaults().setString(userId, "IHA_User");
}

void TarnwickAnalyticsManager::InitializeInHouseAnalyticsWithFBID(Text fbId) {
    if (tracker) tracker->setFBID(fbId);
}

void TarnwickAnalyticsManager::InitializeInHouseAnalyticsWithBlobId(Text blobId) {
    if (tracker) tracker->setBlobID(blobId);
}

void TarnwickAnalyticsManager::InitializeFBAnalytics(Text /*appId*/) { facebook = TWFacebookAdapter::GetInstance(); }

void TarnwickAnalyticsManager::InitializeAAM(Text appId, PlatForm platform, Text versionName, int sendInterval) {
    if (advanced) return;
    advanced = MakeRef<TWAdvanceAnalyticsManager>();
    // The user is the one that `ReinitializeAAMWithUser` stored last, possibly in an earlier run.
    advanced->Initialize(appId, GetPlatform(platform), UserDefaults().getString(kAdvancedUserKey), versionName,
                         sendInterval);
}

void TarnwickAnalyticsManager::ReinitializeAAMWithUser(Text userId) {
    // The same user again leaves the running session alone.
    if (!advanced || advanced->GetUserId() == userId) return;
    advanced->SetUserID(userId);
    if (sessionActive) advanced->StartSession();
    UserDefaults().setString(userId, kAdvancedUserKey);
}

void TarnwickAnalyticsManager::StartSession() {
    // Set even if no service exists yet, as `ReinitializeAdjust`, `ReinitializeAAMWithUser` and
    // `ChangeTrackerUser` look at it later.
    sessionActive = true;
    if (tracker) tracker->StartSession();
    if (adjust) adjust->StartSession();
    if (advanced) advanced->StartSession();
    if (facebook) facebook->FbLogActivateApp();
    ResumeLoadingClock();
}

// Of the services, just the in-house tracker is told about the stop.
void TarnwickAnalyticsManager::StopSession() {
    sessionActive = false;
    if (tracker) tracker->StopSession();
    PauseLoadingClock();
}

// Without a tracker no time can be refused, so the answer is true.
bool TarnwickAnalyticsManager::UpdateServerTimeStamp(long serverTime) {
    return !tracker || tracker->UpdateServerTimeStamp(serverTime);
}

std::string TarnwickAnalyticsManager::GetInhouseSessionId() const { return tracker ? tracker->GetSessionId() : ""; }

void TarnwickAnalyticsManager::SaveQueData() {
    if (tracker) tracker->SaveQueuedData();
}

void TarnwickAnalyticsManager::RecoverAfterReload() {
    if (tracker) tracker->RecoverAfterReload();
}

void TarnwickAnalyticsManager::InitializeAdjust(Text token, AnalyticsSDKMode mode) {
    if (adjust) return;
    adjust = MakeRef<TWAdjustAdapter>();
    // A token stored by `ReinitializeAdjust` wins over the argument, which serves as the default.
    adjust->Initialize(UserDefaults().getString(kAdjustTokenKey, token), mode, ConfiguredAppSecret());
}

void TarnwickAnalyticsManager::ReinitializeAdjust(Text token, AnalyticsSDKMode mode) {
    if (!adjust || adjust->AdjustKey() == token) return;
    adjust->Initialize(token, mode, ConfiguredAppSecret());
    // The adapter has just been initialised with another token, so a running session is started
    // again under it.
    if (sessionActive) adjust->StartSession();
    UserDefaults().setString(token, kAdjustTokenKey);
}

std::string TarnwickAnalyticsManager::GetAdjustAtributionParameter(AdjustAttributeParameters parameter) const {
    return adjust ? adjust->GetAtributionParameter(parameter) : "";
}

void TarnwickAnalyticsManager::setTokens(EngineDictionary* tokensByEvent) { tokens = tokensByEvent; }

// A name is looked up in `tokens`, and the `token` argument counts only when the name is empty.
// With no token found, the event is dropped for both services. For the second one, "event3_first"
// is cut to "event3", and a name without an underscore stays whole.
void TarnwickAnalyticsManager::TrackAdjustEvent(Text name, Text token) {
    const std::string eventToken = name.empty() ? token : tree::Text(tokens, name);
    if (!adjust || eventToken.empty()) return;
    adjust->TrackEvent(eventToken);
    // The numbered events are counted by the crash service's analytics too, without their suffix.
    if (name.find("event") != std::string::npos)
        velisto::TWGenericUtils::LogFirebaseEvent(name.substr(0, name.find('_')));
}

void TarnwickAnalyticsManager::Record(const AnalyticsRecord& record) {
    if (tracker) tracker->TrackInhouseAnalytics(record);
}

// The record is taken by value, so the standing can be filled in without touching the caller's
// copy. Targets other than `InHouse` and `All` end here without a record.
void TarnwickAnalyticsManager::RecordWithStanding(AnalyticsRecord record, TrackingTarget target) {
    if (target != TrackingTarget::InHouse && target != TrackingTarget::All) return;
    record.level = currentLevel;
    record.vipTier = vipTier;
    record.vipStatusPoints = vipStatusPoints;
    record.vipRewardPoints = vipRewardPoints;
    Record(record);
}

void TarnwickAnalyticsManager::TrackInHouseEvent(Text category, Text action, Text label, Text value1, Text value2,
                                                 Text value3, Text coins, Text xp, Text other) {
    RecordWithStanding({category, action, label, value1, value2, value3, coins, xp, other});
}

void TarnwickAnalyticsManager::TrackAnalyticsEvent(Text category, Text action, Text label, Text value1, Text value2,
                                                   Text value3, Text coins, Text xp, Text other,
                                                   TrackingTarget target) {
    // The fields are filled by position, and all are text, so two swapped arguments would compile
    // and land in the wrong fields.
    RecordWithStanding({category, action, label, value1, value2, value3, coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackGUI(Text action, Text label, Text value1, Text coins, Text xp, Text other,
                                        TrackingTarget target, Text value2, Text value3) {
    // `value2` and `value3` come last in the parameter list but go back between `value1` and
    // `coins` here.
    RecordWithStanding({"gui", action, label, value1, value2, value3, coins, xp, other}, target);
}

// The screen is sent as the action and the source goes into `value1`: "lobby" becomes
// "open_from_lobby".
void TarnwickAnalyticsManager::TrackOpenGUI(Text screen, Text source, std::int64_t coins, std::int64_t xp,
                                            std::int64_t other) {
    TrackGUI(screen, open, "open_from_" + source, std::to_string(coins), std::to_string(xp), std::to_string(other));
}

// Differs from `TrackOpenGUI` in the label alone.
void TarnwickAnalyticsManager::TrackCloseGUI(Text screen, Text source, std::int64_t coins, std::int64_t xp,
                                             std::int64_t other) {
    TrackGUI(screen, close, "open_from_" + source, std::to_string(coins), std::to_string(xp), std::to_string(other));
}

// An empty `value3` is replaced by the current `roundId`: with round "r7", "" is sent as "r7",
// while "x" stays "x".
void TarnwickAnalyticsManager::TrackInhousePlayerAction(Text action, Text label, Text value1, Text value2, Text coins,
                                                        Text xp, Text other, TrackingTarget target, Text value3) {
    RecordWithStanding(
        {"player_action", action, label, value1, value2, value3.empty() ? roundId : value3, coins, xp, other}, target);
}

} // namespace tarnwick
