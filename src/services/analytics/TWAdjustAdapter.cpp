/*
 * Holds the attribution SDK's token, mode and secret and forwards calls to its JNI bridge.
 * `Initialize` merely stores them and `StartSession` hands them over, so it must come second.
 */
#include "services/analytics/TWAdjustAdapter.h"

#include "jni/TWAdjustManagerJni.h"

namespace tarnwick {

void TWAdjustAdapter::Initialize(const std::string& token, AdjustSDKMode mode, const AppSecret& secret) {
    sessionStarted = false;
    appToken = token;
    appSecret = secret;
    // After `Sandbox`, a second call with `Unchanged` still starts the session with 2.
    if (mode != AdjustSDKMode::Unchanged) sdkMode = mode;
}

void TWAdjustAdapter::StartSession() {
    if (appToken.empty()) return;
    sessionStarted = true;
    const auto [secretId, info1, info2, info3, info4] = appSecret;
    TWAdjustStartSessionJni(appToken, static_cast<int>(sdkMode), secretId, info1, info2, info3, info4);
}

void TWAdjustAdapter::TrackEvent(const std::string& eventToken) {
    if (!appToken.empty()) TWTrackEventJni(eventToken);
}

void TWAdjustAdapter::TrackRevenueWithTransactionId(float revenue, const std::string& transactionId,
                                                    const std::string& eventToken) {
    if (!appToken.empty()) TWTrackRevenueWithEventJni(revenue, transactionId, eventToken);
}

// Unlike the tracking calls, this asks the native side even while the token is empty.
std::string TWAdjustAdapter::GetAtributionParameter(AdjustAttributeParameters parameter) const {
    return TWGetAtributionParameterJni(static_cast<int>(parameter));
}

} // namespace tarnwick
