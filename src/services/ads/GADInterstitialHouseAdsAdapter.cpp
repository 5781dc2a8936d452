/*
 * Shows the house interstitials through the Java ad manager and reports their start and end. The
 * placement stored by ShowInterstitialHouseAds goes into both reports, while the handlers pause
 * and resume the music. Java is not asked for a network name, since it is fixed, and so the
 * received event is not observed.
 */
#include "services/ads/GADInterstitialHouseAdsAdapter.h"

#include "casino/TWCasinoManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "jni/GADInterstitialAdsManagerJni.h"
#include "services/ads/GADAdEvents.h"
#include "services/ads/GADAdNetwork.h"

namespace tarnwick {
namespace {

constexpr const char* kHouseAdsLabel = "house_ads";
/// House ads are always the house's own.
constexpr const char* kHouseNetwork = "tarnwick";

} // namespace

GADInterstitialHouseAdsAdapter::GADInterstitialHouseAdsAdapter() {
    velisto::Observe(GADInterstitialHouseAdsEvents::InterstitialHouseAdWillShowAds(), this,
                     &GADInterstitialHouseAdsAdapter::HandleInterstitialHouseAdWillShowAds);
    velisto::Observe(GADInterstitialHouseAdsEvents::InterstitialHouseAdClosed(), this,
                     &GADInterstitialHouseAdsAdapter::HandleInterstitialHouseAdClosed);
}

// Has to be called once before the first ad event, because the constructor registers the
// observers. The instance lives until the process ends, so the pointer they hold does not dangle.
GADInterstitialHouseAdsAdapter* GADInterstitialHouseAdsAdapter::GetInstance() {
    static auto* const instance = new GADInterstitialHouseAdsAdapter;
    return instance;
}

void GADInterstitialHouseAdsAdapter::InitializeGADInterstitialHouseAdsWithUnitId(const std::string& adUnitId) {
    InitializeGADHouseAdsJni();
    InitializeGADInterstitialHouseAdsWithAdUnitIdJni(adUnitId);
}

void GADInterstitialHouseAdsAdapter::RequestInterstitialHouseAds() { RequestInterstitialHouseAdsJni(); }

void GADInterstitialHouseAdsAdapter::ShowInterstitialHouseAds(const std::string& placement) {
    // The name must be in place before Java starts the ad, since both handlers report it.
    setAnalyticsName(placement);
    ShowInterstitialHouseAdsJni();
}

bool GADInterstitialHouseAdsAdapter::IsAdsReadyToPlay() { return IsAdsReadyToPlayHouseAdsJni(); }

void GADInterstitialHouseAdsAdapter::HandleInterstitialHouseAdWillShowAds() {
    // The network name stays empty until the first house ad starts; the closed handler relies on
    // the value set here.
    adNetworkName = kHouseNetwork;
    gad::TrackAd("ad", kHouseAdsLabel, "started", analyticsName, adNetworkName);
    TWCasinoManager::GetInstance()->PauseBackgroundMusic();
}

void GADInterstitialHouseAdsAdapter::HandleInterstitialHouseAdClosed() {
    gad::TrackAd("ad", kHouseAdsLabel, "completed", analyticsName, adNetworkName);
    TWCasinoManager::GetInstance()->ResumeBackgroundMusic();
}

} // namespace tarnwick
