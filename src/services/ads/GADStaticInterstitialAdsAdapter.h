#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace tarnwick {

/// Static interstitials through the Java ad manager; the music pauses while one shows.
class GADStaticInterstitialAdsAdapter : public EngineObject {
public:
    static GADStaticInterstitialAdsAdapter* GetInstance();

    virtual const std::string& getAnalyticsName() const { return analyticsName; }
    virtual void setAnalyticsName(const std::string& name) { analyticsName = name; }
    const std::string& getAdNetworkName() const { return adNetworkName; }

    void InitializeGADStaticInterstitialWithAdUnitId(const std::string& adUnitId);
    void RequestStaticInterstitialAds();
    void ShowStaticInterstitialAds(const std::string& placement);
    /// Asks for an ad when none is ready.
    bool IsAdsReadyToPlay();
    std::string GetAdNetWorkName();

    void HandleStaticInterstitialAdReceived();
    void HandleStaticInterstitialAdWillShowAds();
    void HandleStaticInterstitialAdClosed();

private:
    GADStaticInterstitialAdsAdapter();

    std::string analyticsName;
    std::string adNetworkName;
};

} // namespace tarnwick
