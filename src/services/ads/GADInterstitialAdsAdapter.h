#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace tarnwick {

/// Mediated interstitial ads through the Java ad manager: it requests and shows them, keeps the network that served
/// the last one, reports each start and end, and pauses the music while one is on the screen.
class GADInterstitialAdsAdapter : public EngineObject {
public:
    static GADInterstitialAdsAdapter* GetInstance();

    virtual const std::string& getAnalyticsName() const { return analyticsName; }
    virtual void setAnalyticsName(const std::string& name) { analyticsName = name; }
    const std::string& getAdNetworkName() const { return adNetworkName; }

    void InitializeGADInterstitialWithAdUnitId(const std::string& adUnitId);
    void RequestInterstitialAds();
    void ShowInterstitialAds(const std::string& placement);
    /// Asks for an ad when none is ready.
    bool IsAdsReadyToPlay();
    std::string GetAdNetWorkName();

    void HandleInterstitialAdReceived();
    void HandleInterstitialAdWillShowAds();
    void HandleInterstitialAdClosed();

private:
    GADInterstitialAdsAdapter();

    std::string analyticsName;
    std::string adNetworkName;
};

} // namespace tarnwick
