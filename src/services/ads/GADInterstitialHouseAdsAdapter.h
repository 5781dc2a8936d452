#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace tarnwick {

/// The house network's own interstitials through the Java ad manager; the music pauses while one shows.
class GADInterstitialHouseAdsAdapter : public EngineObject {
public:
    static GADInterstitialHouseAdsAdapter* GetInstance();

    virtual const std::string& getAnalyticsName() const { return analyticsName; }
    virtual void setAnalyticsName(const std::string& name) { analyticsName = name; }
    const std::string& getAdNetworkName() const { return adNetworkName; }

    void InitializeGADInterstitialHouseAdsWithUnitId(const std::string& adUnitId);
    void RequestInterstitialHouseAds();
    void ShowInterstitialHouseAds(const std::string& placement);
    /// Asks for no ad when none is ready.
    bool IsAdsReadyToPlay();

    void HandleInterstitialHouseAdWillShowAds();
    void HandleInterstitialHouseAdClosed();

private:
    GADInterstitialHouseAdsAdapter();

    std::string analyticsName;
    std::string adNetworkName;
};

} // namespace tarnwick
