#pragma once

#include "engine/base/EngineDictionary.h"

#include <string>

namespace tarnwick {

/// The names of the rewarded-video notifications that lobby screens observe, shared by posters and observers.
struct VLSRewardVideoAdsEvents {
    static const char* RewardBasedVideoAdReceived() { return "VLSRewardVideoAdsEvents::RewardBasedVideoAdReceived"; }
    static const char* RewardBasedVideoAdOpened() { return "VLSRewardVideoAdsEvents::RewardBasedVideoAdOpened"; }
    static const char* RewardBasedVideoAdsRewardCollected() {
        return "VLSRewardVideoAdsEvents::RewardBasedVideoAdsRewardCollected";
    }
    static const char* HandleBiHourlyWatchAdButton() { return "VLSRewardVideoAdsEvents::HandleBiHourlyWatchAdButton"; }
    /// The end of a video claimed by `VLSAdsManager::ClaimNextVideo`; its object holds "watched" (true when it played
    /// to its end) and "unavailable" (true when none could play, which the popup that no video is there tells).
    static const char* ClaimedVideoEnded() { return "VLSRewardVideoAdsEvents::ClaimedVideoEnded"; }
};

struct VLSRewardVideoAdsDelegateEvents {
    static const char* RewardBasedVideoAdPopupClosed() {
        return "VLSRewardVideoAdsDelegateEvents::RewardBasedVideoAdPopupClosed";
    }
};

/// The one entry through which screens ask whether an ad can play and ask to play one. Rewarded-video readiness means
/// that the events service has given house videos, and the house video popup is the one interstitial it shows. When
/// the settings name a rewarded ad unit, a rewarded video plays through the ad network, and one watched to its end
/// offers what it earned in the reward popup; otherwise ad requests do nothing. Main loop only.
class VLSAdsManager : public EngineObject {
public:
    static VLSAdsManager* GetInstance();
    /// Drops the run's state of the videos and the reward earned; the next `GetInstance` starts with no video ready.
    static void Purge();

    virtual bool getPollfishSurveyActive() const { return pollfishSurveyActive; }
    virtual void setPollfishSurveyActive(bool active) { pollfishSurveyActive = active; }
    virtual const std::string& getHouseAdsAnalyticsName() const { return houseAdsAnalyticsName; }
    virtual void setHouseAdsAnalyticsName(const std::string& name) { houseAdsAnalyticsName = name; }
    virtual bool getIsHouseAdsCompleted() const { return isHouseAdsCompleted; }
    virtual void setIsHouseAdsCompleted(bool completed) { isHouseAdsCompleted = completed; }

    bool IsRewardedVideoAdsReadyToPlay();
    /// While the events service has given house video links, even none.
    bool IsInterstitialHouseAdsReadyToPlay();
    bool IsInterstitialAdsReadyToPlay() { return false; }
    bool IsStaticInterstitialAdsReadyToPlay() { return false; }
    bool IsRewardedSurveyReadyToPlay() { return false; }
    std::string GetAdNetworkName() { return {}; }

    void ShowInterstitialHouseAds(const std::string& name);
    void ShowInterstitialAds(const std::string&) {}
    /// Plays the ad network's video; one that cannot play says so in the popup that no video is there.
    void ShowRewardedVideoAds(const std::string& placement);
    /// The next video's reward is the caller's to pay (the daily bonus's spin): no reward popup follows it, and its end
    /// is posted as `ClaimedVideoEnded`. `ReleaseVideoClaim` takes the claim back before a video was asked for.
    void ClaimNextVideo() { videoClaimed = true; }
    void ReleaseVideoClaim() { videoClaimed = false; }
    void ShowStaticInterstitialAds(const std::string&) {}
    void ShowRewardedSurvey(const std::string&) {}
    void SetPollfishSurveyActive(bool active) { setPollfishSurveyActive(active); }

    void RewardeAdsPopuClosed();
    void HandleRewardBasedVideoReceived();
    void HandleRewardBasedVideoAdOpened();

    void InitializeMediationSDKs() {}
    void InitializeAdNetwork() {}
    void RefreshRewardedVideo() {}
    void HandleRewardBasedAdFailToLoad() {}
    void HandleInterstitialAdReceived() {}
    void HandleInterstitialAdFailToLoad() {}
    void HandleInterstitialHouseAdReceived() {}
    void HandleInterstitialHouseAdFailToLoad() {}
    void HandleRewardBasedVideoAdViewClosed() {}
    void ShowTapdaqDebugger() {}
    void ShowAdmobDebugger() {}

private:
    VLSAdsManager();

    /// Whether the settings name a rewarded ad unit; the first call readies the network and asks for a video.
    bool UsesNetworkVideos();
    void NetworkVideoRewarded(EngineObject* reward);
    void NetworkVideoClosed();
    void NetworkVideoFailed();
    void OfferNoVideo();
    void EndClaimedVideo(bool watched, bool unavailable);

    bool pollfishSurveyActive = false;
    std::string houseAdsAnalyticsName;
    bool isHouseAdsCompleted = false;
    bool networkReady = false;
    /// A network video that we asked for is on the screen, or about to be.
    bool networkVideoShowing = false;
    /// What the video on the screen has earned; it is offered once the video has closed.
    Ref<EngineDictionary> earnedReward;
    bool videoClaimed = false;
};

} // namespace tarnwick
