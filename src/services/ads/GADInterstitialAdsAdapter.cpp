/*
 * Passes requests for interstitials to the Java ad manager and reacts to the notifications that
 * come back. The received event stores the network name, ShowInterstitialAds stores the placement,
 * and the start and end handlers report both, so the two must be set before an ad starts.
 */
#include "services/ads/GADInterstitialAdsAdapter.h"

#include "casino/TWCasinoManager.h"
#include "engine/base/Log.h"
#include "foundation/VLSNotificationCenter.h"
#include "jni/GADInterstitialAdsManagerJni.h"
#include "services/ads/GADAdEvents.h"
#include "services/ads/GADAdNetwork.h"

namespace tarnwick {
namespace {

constexpr const char* kInterstitialLabel = "interstitial";

} // namespace

GADInterstitialAdsAdapter::GADInterstitialAdsAdapter() {
    velisto::Observe(GADInterstitialAdsEvents::InterstitialAdReceived(), this,
                     &GADInterstitialAdsAdapter::HandleInterstitialAdReceived);
    velisto::Observe(GADInterstitialAdsEvents::InterstitialAdWillShowAds(), this,
                     &GADInterstitialAdsAdapter::HandleInterstitialAdWillShowAds);
    velisto::Observe(GADInterstitialAdsEvents::InterstitialAdClosed(), this,
                     &GADInterstitialAdsAdapter::HandleInterstitialAdClosed);
}

// The first call creates the adapter and with it registers the observers, so events posted earlier
// do not reach it. It is never deleted, which keeps the pointer given to the observers valid.
GADInterstitialAdsAdapter* GADInterstitialAdsAdapter::GetInstance() {
    static auto* const instance = new GADInterstitialAdsAdapter;
    return instance;
}

void GADInterstitialAdsAdapter::InitializeGADInterstitialWithAdUnitId(const std::string& adUnitId) {
    InitializeGADInterstitialJni();
    InitializeGADInterstitialWithAdUnitIdJni(adUnitId);
}

void GADInterstitialAdsAdapter::RequestInterstitialAds() { RequestInterstitialAdsJni(); }

void GADInterstitialAdsAdapter::ShowInterstitialAds(const std::string& placement) {
    // Stored before the ad is shown, as the start handler reads it for its report.
    setAnalyticsName(placement);
    ShowInterstitialAdsJni();
}

bool GADInterstitialAdsAdapter::IsAdsReadyToPlay() {
    const bool ready = IsAdsReadyToPlayJni();
    // The request does not change this call's answer: the caller gets false now and has to ask
    // again later.
    if (!ready) RequestInterstitialAdsJni();
    return ready;
}

std::string GADInterstitialAdsAdapter::GetAdNetWorkName() {
    const std::string name = GetInterstitialAdNetworkNameJni();
    engine::Log("GoogleAdmob: GADInterstitialAdsAdapter::GetAdNetWorkName: %s", name.c_str());
    return gad::NormaliseNetworkName(name);
}

// The name is kept from this moment on, so both reports of an ad use it without asking Java again.
void GADInterstitialAdsAdapter::HandleInterstitialAdReceived() { adNetworkName = GetAdNetWorkName(); }

void GADInterstitialAdsAdapter::HandleInterstitialAdWillShowAds() {
    gad::TrackAd("ad", kInterstitialLabel, "started", analyticsName, adNetworkName);
    // Paired with the resume in the closed handler; without that event the adapter does not
    // restart the music.
    TWCasinoManager::GetInstance()->PauseBackgroundMusic();
}

void GADInterstitialAdsAdapter::HandleInterstitialAdClosed() {
    gad::TrackAd("ad", kInterstitialLabel, "completed", analyticsName, adNetworkName);
    TWCasinoManager::GetInstance()->ResumeBackgroundMusic();
}

} // namespace tarnwick
