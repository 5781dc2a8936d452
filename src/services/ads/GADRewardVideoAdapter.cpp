/*
 * Drives rewarded videos and surveys through one Java manager and reports how they start and end.
 * Requests and shows go straight to Java; the received events store a network name for each kind,
 * and the show calls store the placement. The opened, closed and rewarded events all go through
 * Track, which picks the survey or the video form of the report. Unlike the interstitial adapters,
 * this one leaves the music alone.
 */
#include "services/ads/GADRewardVideoAdapter.h"

#include "foundation/VLSNotificationCenter.h"
#include "jni/GADRewardedAdsManagerJni.h"
#include "services/ads/GADAdEvents.h"
#include "services/ads/GADAdNetwork.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {
namespace {

constexpr const char* kRewardVideoLabel = "rewarded";

} // namespace

GADRewardVideoAdapter::GADRewardVideoAdapter() {
    using Events = GADRewardVideoEvents;
    velisto::Observe(Events::RewardBasedVideoAdReceived(), this,
                     &GADRewardVideoAdapter::HandleRewardBasedVideoAdReceived);
    velisto::Observe(Events::RewardBasedVideoAdOpened(), this, &GADRewardVideoAdapter::HandleRewardBasedVideoAdOpened);
    // The event observed here differs from the one its handler posts, RewardBasedVideoAdClosed;
    // were they the same, the handler would set itself off again.
    velisto::Observe(Events::RewardBasedVideoAdClosedNotification(), this,
                     &GADRewardVideoAdapter::HandleRewardBasedVideoAdClosed);
    velisto::Observe(Events::RewardBasedVideoAdClosedWithReward(), this,
                     &GADRewardVideoAdapter::HandleRewardBasedVideoAdClosedWithReward);
    velisto::Observe(Events::RewardedSurveyReceived(), this, &GADRewardVideoAdapter::HandleRewardedSurveyReceived);
}

// Creating the adapter registers its observers, so it must exist before the first video or survey
// event. It is never deleted, and the observers' pointer stays valid.
GADRewardVideoAdapter* GADRewardVideoAdapter::GetInstance() {
    static auto* const instance = new GADRewardVideoAdapter;
    return instance;
}

void GADRewardVideoAdapter::ConfigureWithApplicationID(const std::string& appId) {
    ConfigureWithApplicationIDJni(appId);
}

void GADRewardVideoAdapter::InitializeGADRewardedVideoWithAdUnitId(const std::string& adUnitId) {
    SetGADAdUnitIDJni(adUnitId);
}

// Has the same effect as InitializeGADRewardedVideoWithAdUnitId: both only hand the unit to Java.
void GADRewardVideoAdapter::SetGADAdUnitID(const std::string& adUnitId) { SetGADAdUnitIDJni(adUnitId); }

void GADRewardVideoAdapter::InitialisePollfishSurveyWithAdUnitID(const std::string& adUnitId, const std::string& text,
                                                                 bool flag) {
    std::string device = velisto::TWGenericUtils::GetAdvertisingIdentifier();
    // The vendor identifier stands in when the advertising identifier is empty.
    if (device.empty()) device = velisto::TWGenericUtils::GetIdentifierForVendor();
    InitialisePollfishSurveyWithAdUnitIDJni(adUnitId, text, device, flag);
}

void GADRewardVideoAdapter::RequestRewardedVideo() { RequestRewardedVideoJni(); }

void GADRewardVideoAdapter::RefreshRewardedVideo() { RefreshRewardedVideoJni(); }

void GADRewardVideoAdapter::RequestRewardedSurvey() { RequestRewardedSurveyJni(); }

void GADRewardVideoAdapter::ShowVideo(const std::string& placement) {
    setAnalyticsName(placement);
    ShowVideoJni();
}

// Surveys and videos share one placement name, so the latest show call decides what the following
// reports carry.
void GADRewardVideoAdapter::ShowSurvey(const std::string& placement) {
    setAnalyticsName(placement);
    ShowSurveyJni();
}

bool GADRewardVideoAdapter::IsVideoReadyToPlay() {
    const bool ready = IsVideoReadyToPlayJni();
    // Asks for a video for a later call; this one still returns false.
    if (!ready) RequestRewardedVideoJni();
    return ready;
}

bool GADRewardVideoAdapter::IsSurveyReadyToPlay() {
    const bool ready = IsSurveyReadyToPlayJni();
    if (!ready) RequestRewardedSurveyJni();
    return ready;
}

void GADRewardVideoAdapter::ShowDebugger() { ShowDebuggerJni(); }

void GADRewardVideoAdapter::HandleRewardBasedVideoAdReceived() {
    adNetworkName = gad::NormaliseNetworkName(GetAdNetWorkNameJni());
}

// Kept apart from the video's network name, so a survey that arrives while a video is loaded does
// not change the video's reports.
void GADRewardVideoAdapter::HandleRewardedSurveyReceived() {
    surveyNetworkName = gad::NormaliseSurveyNetworkName(GetSurveyNetWorkNameJni());
}

void GADRewardVideoAdapter::HandleRewardBasedVideoAdOpened() { Track("started"); }

void GADRewardVideoAdapter::HandleRewardBasedVideoAdClosed() {
    Track("closed");
    // Posted after the report, so observers of this event run when the close has already been
    // tracked. The reward event is separate and is reported as "completed".
    velisto::Post(GADRewardVideoEvents::RewardBasedVideoAdClosed());
}

// The reward itself is for other observers.
void GADRewardVideoAdapter::HandleRewardBasedVideoAdClosedWithReward() { Track("completed"); }

void GADRewardVideoAdapter::Track(const std::string& state) const {
    // Both forms carry the "rewarded" label; the action, "survey" or "ad", and the network name
    // tell them apart.
    if (pollfishSurveyActive) return gad::TrackAd("survey", kRewardVideoLabel, state, analyticsName, surveyNetworkName);
    gad::TrackAd("ad", kRewardVideoLabel, state, analyticsName, adNetworkName);
}

} // namespace tarnwick
