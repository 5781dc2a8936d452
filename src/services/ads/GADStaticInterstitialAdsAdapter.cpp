/*
 * Turns the ad manager's events into analytics reports and music control. An ad is initialised
 * with its unit and requested; when it arrives, its network name is stored, and showing it stores
 * the placement. The opening and closing events then report "started" and "completed" from those
 * two stored names, pausing the music at the first and resuming it at the second.
 */
#include "services/ads/GADStaticInterstitialAdsAdapter.h"

#include "casino/TWCasinoManager.h"
#include "engine/base/Log.h"
#include "foundation/VLSNotificationCenter.h"
#include "jni/GADInterstitialAdsManagerJni.h"
#include "services/ads/GADAdEvents.h"
#include "services/ads/GADAdNetwork.h"

namespace tarnwick {
namespace {

constexpr const char* kStaticInterstitialLabel = "static_interstitial";

} // namespace

GADStaticInterstitialAdsAdapter::GADStaticInterstitialAdsAdapter() {
    velisto::Observe(GADStaticInterstitialAdsEvents::StaticInterstitialAdReceived(), this,
                     &GADStaticInterstitialAdsAdapter::HandleStaticInterstitialAdReceived);
    velisto::Observe(GADStaticInterstitialAdsEvents::StaticInterstitialAdWillShowAds(), this,
                     &GADStaticInterstitialAdsAdapter::HandleStaticInterstitialAdWillShowAds);
    velisto::Observe(GADStaticInterstitialAdsEvents::StaticInterstitialAdClosed(), this,
                     &GADStaticInterstitialAdsAdapter::HandleStaticInterstitialAdClosed);
}

GADStaticInterstitialAdsAdapter* GADStaticInterstitialAdsAdapter::GetInstance() {
    // Built on the first call and kept for the life of the process, since the constructor
    // registers this object as an observer.
    static auto* const instance = new GADStaticInterstitialAdsAdapter;
    return instance;
}

void GADStaticInterstitialAdsAdapter::InitializeGADStaticInterstitialWithAdUnitId(const std::string& adUnitId) {
    engine::Log("GADStaticInterstitialAdsAdapter: ad unit %s", adUnitId.c_str());
    InitializeGADStaticInterstitialJni();
    InitializeGADStaticInterstitialWithAdUnitIdJni(adUnitId);
}

void GADStaticInterstitialAdsAdapter::RequestStaticInterstitialAds() { RequestStaticInterstitialAdsJni(); }

void GADStaticInterstitialAdsAdapter::ShowStaticInterstitialAds(const std::string& placement) {
    // Stored before the ad is shown, because the events that follow take the placement from here.
    setAnalyticsName(placement);
    ShowStaticInterstitialAdsJni();
}

bool GADStaticInterstitialAdsAdapter::IsAdsReadyToPlay() {
    const bool ready = IsStaticAdsReadyToPlayJni();
    // The caller still gets false for this call; the request only helps a later one.
    if (!ready) RequestStaticInterstitialAdsJni();
    return ready;
}

std::string GADStaticInterstitialAdsAdapter::GetAdNetWorkName() {
    return gad::NormaliseNetworkName(GetStaticInterstitialAdNetworkNameJni());
}

// Asked for when the ad arrives, so that the start and the end are reported under the same stored
// name.
void GADStaticInterstitialAdsAdapter::HandleStaticInterstitialAdReceived() { adNetworkName = GetAdNetWorkName(); }

void GADStaticInterstitialAdsAdapter::HandleStaticInterstitialAdWillShowAds() {
    gad::TrackAd("ad", kStaticInterstitialLabel, "started", analyticsName, adNetworkName);
    TWCasinoManager::GetInstance()->PauseBackgroundMusic();
}

void GADStaticInterstitialAdsAdapter::HandleStaticInterstitialAdClosed() {
    gad::TrackAd("ad", kStaticInterstitialLabel, "completed", analyticsName, adNetworkName);
    TWCasinoManager::GetInstance()->ResumeBackgroundMusic();
}

} // namespace tarnwick
