#pragma once

// The names of the ad notifications that the Java ad managers' callbacks post and the ad adapters observe.

namespace tarnwick {

struct GADInterstitialAdsEvents {
    static const char* InterstitialAdReceived() { return "InterstitialAdReceived"; }
    static const char* InterstitialAdWillShowAds() { return "InterstitialAdWillShowAds"; }
    static const char* InterstitialAdClosed() { return "InterstitialAdClosed"; }
    static const char* InterstitialAdFailToLoad() { return "InterstitialAdFailToLoad"; }
};

struct GADInterstitialHouseAdsEvents {
    static const char* InterstitialHouseAdWillShowAds() { return "InterstitialHouseAdWillShowAds"; }
    static const char* InterstitialHouseAdClosed() { return "InterstitialHouseAdClosed"; }
    static const char* InterstitialHouseAdReceived() { return "InterstitialHouseAdReceived"; }
    static const char* InterstitialHouseAdFailToLoad() { return "InterstitialHouseAdFailToLoad"; }
};

struct GADStaticInterstitialAdsEvents {
    static const char* StaticInterstitialAdReceived() { return "StaticInterstitialAdReceived"; }
    static const char* StaticInterstitialAdWillShowAds() { return "StaticInterstitialAdWillShowAds"; }
    static const char* StaticInterstitialAdClosed() { return "StaticInterstitialAdClosed"; }
    static const char* StaticInterstitialAdFailToLoad() { return "StaticInterstitialAdFailToLoad"; }
};

struct GADRewardVideoEvents {
    static const char* RewardBasedVideoAdReceived() { return "RewardBasedVideoAdReceived"; }
    static const char* RewardBasedVideoAdOpened() { return "RewardBasedVideoAdOpened"; }
    /// Its object is {"rewardType": text, "rewardPoints": the amount as "%f" writes it}.
    static const char* RewardBasedVideoAdClosedWithReward() { return "RewardBasedVideoAdClosedWithReward"; }
    static const char* RewardedSurveyReceived() { return "RewardedSurveyReceived"; }
    /// Posted by the rewarded adapter once it has reported a close.
    static const char* RewardBasedVideoAdClosed() { return "RewardBasedVideoAdClosed"; }
    /// What the Java side posts when a video closes, watched or not.
    static const char* RewardBasedVideoAdClosedNotification() { return "RewardBasedVideoAdClosedNotification"; }
    static const char* RewardBasedVideoAdFailToLoad() { return "RewardBasedVideoAdFailToLoad"; }
    static const char* RewardBasedVideoAdWillLeaveApplication() { return "RewardBasedVideoAdWillLeaveApplication"; }
};

} // namespace tarnwick
