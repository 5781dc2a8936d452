// The manager's life, its waiting delegates and the server's clock.

#include "data/player/TWUserDataManager.h"

#include "core/TWGame.h"
#include "data/player/PlayerRequests.h"
#include "data/player/TWUserData.h"
#include "engine/base/Clock.h"
#include "foundation/VLSString.h"
#include "foundation/VLSTimer.h"
#include "foundation/VLSUtils.h"
#include "net/http/VLSHTTPClient.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/purchases/CallsGetThrough.h"

#include <algorithm>

namespace tarnwick {

using namespace requests;

namespace {

/// Keeps arithmetic on the server's time, also in milliseconds, far from overflow.
constexpr std::int64_t kServerTimeLimit = std::int64_t{1} << 48;

} // namespace

// Holds the session state, delegate registry, request signing and server clock that the manager's
// requests share. A reply ends in FinishRequest, which hides the tag's spinner and tells the
// delegate waiting under that tag, after which the delegate is dropped. The clock keeps the last
// server time beside the device time at which it was set, and signed calls take their time from
// it. The first time request hands over to a repeating one when it fails or brings no usable time.
TWUserDataManager* TWUserDataManager::GetInstance() { return TWGame::GetUserDataManager(); }

TWUserDataManager::TWUserDataManager()
    : platformId(velisto::UserDefaults().getString(kPlatformIdKey)),
      rewardPointsOffset(velisto::UserDefaults().getDouble(kRewardPointsOffsetKey)) {
    // Until the server answers, the clock runs on the device's own time.
    SetServerTime(engine::Clock::Seconds());
}

// Defined here, where the classes that the header merely forward-declares and holds by Ref are
// complete.
TWUserDataManager::~TWUserDataManager() = default;

void TWUserDataManager::setTWUserObject(TWUserData* newRecord) { record = newRecord; }

EngineDictionary* TWUserDataManager::Baseline() const { return record ? record->getParameters() : nullptr; }

// The ids, the secret, the clock, the waiting delegates and a mall order in doubt are left as they
// are.
void TWUserDataManager::ResetLocalVariables() {
    facebookId.clear();
    lastFacebookUser.clear();
    rewardValue.clear();
    hourlyBonusEndTime = loyaltyMallPointsValue = 0;
    isAnyLoginExist = verifyEmailTimer = onboardedUserStatus = 0;
    isImmediateVerification = isVerified = isEmailLinked = triggerImmediateVerification = false;
    offsetSaveCalled = offsetServerCallInProgress = baselineInDoubt = blobVersionUnsaved = false;
    baselineFetchInProgress = deltaHeldForRefresh = deltaHeldForReply = false;
    // Clears the copy in memory; this method does not touch what the user defaults hold.
    unconfirmedDelta.clear();
    refreshesWaiting.clear();
    refreshesFetching.clear();
    // Not 0, which would read as a bonus that is due now.
    dailyBonusRemainingTime = -1;
    isDailyBonusAvailable = false;
    dailyBonusPickedCount = dailyBonusMultiplier = 0;
}

void TWUserDataManager::AddUIRefreshDelegate(const std::string& tag, Delegate* delegate) {
    // A null delegate leaves one already waiting under the tag in place. The registry holds weak
    // references and keeps no delegate alive.
    if (delegate) delegates[tag] = delegate;
}

void TWUserDataManager::RemoveUIRefreshDelegate(const std::string& tag, const Delegate* delegate) {
    const auto waiting = delegates.find(tag);
    // The pointer is compared so that a screen that closes late does not remove the one that
    // replaced it under the same tag.
    if (waiting != delegates.end() && waiting->second.Get() == delegate) delegates.erase(waiting);
}

void TWUserDataManager::TriggerUIRefreshDelegate(const std::string& tag, bool success, EngineDictionary* reply) {
    const auto waiting = delegates.find(tag);
    if (waiting == delegates.end()) return;
    // The delegate may change the registry, or destroy the owner of `tag`.
    const std::string key = tag; // NOLINT(performance-unnecessary-copy-initialization): outlives `tag`.
    if (Delegate* delegate = waiting->second) delegate->UpdateUIAfterFetchingData(key, success, reply);
    // Erased by key, since the delegate may have invalidated the iterator.
    delegates.erase(key);
}

void TWUserDataManager::FinishRequest(const std::string& tag, bool success, EngineDictionary* reply) {
    // Hidden first, so that a spinner the delegate shows under the same tag stays up.
    HideSpinner(tag);
    TriggerUIRefreshDelegate(tag, success, reply);
}

Callback TWUserDataManager::ForwardReply(const std::string& tag) {
    // The tag is captured by value because the reply can come after the caller's string is gone.
    return {this, [this, tag](EngineDictionary* reply) { FinishRequest(tag, true, reply); }};
}

Callback TWUserDataManager::ForwardOutcome(const std::string& tag, bool success) {
    return {this, [this, tag, success] { FinishRequest(tag, success); }};
}

void TWUserDataManager::CallSigned(const std::string& method, const Parameters& parameters, Callback onSuccess,
                                   Callback onFailure) {
    CallSignedAt(GetCurrentServerTime(), method, parameters, std::move(onSuccess), std::move(onFailure));
}

// Taking the time as a parameter lets a request be repeated with the time it was first signed
// with.
void TWUserDataManager::CallSignedAt(std::int64_t time, const std::string& method, const Parameters& parameters,
                                     Callback onSuccess, Callback onFailure) {
    velisto::JSONRPCClient::CallServerMethodWithHashing(std::move(onSuccess), std::move(onFailure), secretKey, time,
                                                        method, parameters);
}

std::string TWUserDataManager::Digest(const Parameters& texts) const {
    // The order of the texts counts: "a" and "b" with the secret "s" digest "a|b|s".
    return velisto::VLSUtils::digestString(velisto::VLSString::Join(texts, "|") + "|" + secretKey);
}

void TWUserDataManager::SetServerTime(std::int64_t seconds) {
    serverTime = std::clamp(seconds, -kServerTimeLimit, kServerTimeLimit);
    // Must be set together with `serverTime`, as the clock is worked out from the pair.
    serverTimeReceivedAt = engine::Clock::Seconds();
}

std::int64_t TWUserDataManager::GetCurrentServerTime() const {
    // If the server said 5000 when the device showed 4000, then at 4030 on the device this gives
    // 5030.
    return serverTime - serverTimeReceivedAt + engine::Clock::Seconds();
}

std::int64_t TWUserDataManager::GetCurrentServerTimeInMilliSeconds() const {
    return (serverTime - serverTimeReceivedAt) * 1000 + engine::Clock::Milliseconds();
}

void TWUserDataManager::GetServerTime() {
    Call("User.getServerTime", {}, {this, &TWUserDataManager::GetServerTimeSucess},
         {this, &TWUserDataManager::UpdateServerTime});
}

void TWUserDataManager::GetServerTimeSucess(EngineDictionary* reply) {
    if (AdoptServerTime(reply)) {
        // The answer of analytics is ignored here; in UpdateServerTimeSucess a refusal asks again.
        TarnwickAnalyticsManager::GetInstance()->UpdateServerTimeStamp(GetCurrentServerTime());
    } else {
        UpdateServerTime();
    }
}

void TWUserDataManager::UpdateServerTime() {
    // A failure calls this method again, with no limit on the number of tries.
    Call("User.getServerTime|recall", {}, {this, &TWUserDataManager::UpdateServerTimeSucess},
         {this, &TWUserDataManager::UpdateServerTime});
}

void TWUserDataManager::UpdateServerTimeSucess(EngineDictionary* reply) {
    // Analytics is told only after the time was adopted. If it refuses, the manager's clock keeps
    // that time while the next request goes out.
    const bool accepted = AdoptServerTime(reply) &&
                          TarnwickAnalyticsManager::GetInstance()->UpdateServerTimeStamp(GetCurrentServerTime());
    if (!accepted) UpdateServerTime();
}

bool TWUserDataManager::AdoptServerTime(EngineDictionary* reply) {
    LogReply("data: ", reply);
    const std::int64_t seconds = tree::Int64(tree::Dictionary(reply, "data"), "time");
    // A time of 0 or less is rejected, and the clock runs on from its earlier setting.
    if (seconds > 0) SetServerTime(seconds);
    return seconds > 0;
}

} // namespace tarnwick
