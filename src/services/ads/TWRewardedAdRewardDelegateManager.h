#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"
#include "services/ads/TWAdActionTriggeredDelegate.h"

class EngineDictionary;

namespace tarnwick {

class TWRewardedAdResponseDelegate;

/// Behind a watch-ad popup that pays at once: continue or close grants the rewards ({"rewards": {"coin": 500,
/// "Xp": 20}}), saves them and hands them to the response delegate, which shows them arrive.
class TWRewardedAdRewardDelegateManager : public EngineObject, public TWAdActionTriggeredDelegate {
public:
    /// The response delegate is borrowed and must outlive this.
    TWRewardedAdRewardDelegateManager(TWRewardedAdResponseDelegate* responseDelegate, EngineDictionary* rewardsData);
    ~TWRewardedAdRewardDelegateManager() override;

    EngineDictionary* getRewardsData() const { return rewardsData; }
    void setRewardsData(EngineDictionary* data);

    /// Continue and close both pay, once between them.
    void ContinueBtnClicked(int x, int y) override;
    void CloseBtnClicked(int x, int y) override;
    void ShowAdtimedOut() override {}
    void ViewLoaded() override {}

    void UpdateRewardsAnalytics();
    void SaveAfterAds();
    bool HasGranted() const { return granted; }

private:
    void UpdateReward(int x, int y);

    TWRewardedAdResponseDelegate* responseDelegate = nullptr;
    Ref<EngineDictionary> rewardsData;
    bool granted = false;
};

} // namespace tarnwick
