#pragma once

#include <string>

namespace tarnwick {

/// The Java class of the rewarded videos and rewarded surveys.

void InitializeGADJni();
void SetGADAdUnitIDJni(const std::string& adUnitId);
void RequestRewardedVideoJni();
void RefreshRewardedVideoJni();
void ShowVideoJni();
bool IsVideoReadyToPlayJni();
void GADInitializeAdColonyJni(const std::string& appId, const std::string& zoneId);
void ConfigureWithApplicationIDJni(const std::string& appId);
std::string GetAdNetWorkNameJni();
void InitialisePollfishSurveyWithAdUnitIDJni(const std::string& adUnitId, const std::string& text,
                                             const std::string& advertisingId, bool flag);
void RequestRewardedSurveyJni();
bool IsSurveyReadyToPlayJni();
void ShowSurveyJni();
std::string GetSurveyNetWorkNameJni();
void ShowDebuggerJni();

// Called by Java, from any thread: each posts its notification.

void nativeRewardedAdReceivedCallBack();
void nativeRewardBasedVideoAdFailToLoadCallBack();
void nativeRewardedAdClosedCallBack();
void nativeRewardedAdOpenedCallBack();
void nativeRewardedAdLeftApplicationCallBack();
void nativeRewardedSurveyLoadedCallBack();
/// The video was watched to its end: posts {"rewardType", "rewardPoints"}, the points as "%f" writes them.
void nativeRewardedAdClosedWithRewardCallBack(const std::string& rewardType, double reward);

} // namespace tarnwick
