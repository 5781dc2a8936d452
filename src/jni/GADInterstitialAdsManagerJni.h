/*
 * Offers the interstitial ads as plain functions, free of JNI types, so callers need no Java
 * headers. For each of the three kinds, mediated, house and static, an ad unit id is handed over,
 * an ad requested, its readiness asked and the ad shown, while the callbacks report how it went.
 */
#pragma once

#include <string>

namespace tarnwick {

/// The Java class of the mediated, house and static interstitial ads.

void InitializeGADInterstitialJni();
void InitializeGADInterstitialWithAdUnitIdJni(const std::string& adUnitId);
void RequestInterstitialAdsJni();
void ShowInterstitialAdsJni();
bool IsAdsReadyToPlayJni();
// Only the mediated and static kinds can be asked for a network name; there is no such call for
// house ads.
std::string GetInterstitialAdNetworkNameJni();
void InitializeGADHouseAdsJni();
void InitializeGADInterstitialHouseAdsWithAdUnitIdJni(const std::string& adUnitId);
void RequestInterstitialHouseAdsJni();
void ShowInterstitialHouseAdsJni();
bool IsAdsReadyToPlayHouseAdsJni();
void InitializeGADStaticInterstitialJni();
void InitializeGADStaticInterstitialWithAdUnitIdJni(const std::string& adUnitId);
void RequestStaticInterstitialAdsJni();
void ShowStaticInterstitialAdsJni();
bool IsStaticAdsReadyToPlayJni();
std::string GetStaticInterstitialAdNetworkNameJni();

// Called by Java, from any thread: each posts its notification.

void nativeInterstitialAdOpenedCallBack();
void nativeInterstitialAdClosedCallBack();
void nativeInterstitialAdFailToLoadCallBack();
void nativeInterstitialAdReceivedCallBack();
void nativeHouseAdOpenedCallBack();
void nativeHouseAdClosedCallBack();
void nativeHouseAdFailToLoadCallBack();
void nativeHouseAdReceivedCallBack();
void nativeStaticInterstitialAdOpenedCallBack();
void nativeStaticInterstitialAdClosedCallBack();
void nativeStaticInterstitialAdFailedToLoadCallBack();
void nativeStaticInterstitialAdReceivedCallBack();

} // namespace tarnwick
