package com.velisto.vlsjavalib;

/**
 * The app's side of GADInterstitialAdsManager as the core calls it: every method does nothing and gives its type's
 * default.
 */
final class GADInterstitialAdsManager {
    private GADInterstitialAdsManager() {}

    static String GetInterstitialAdNetworkName() { return null; }
    static String GetStaticInterstitialAdNetworkName() { return null; }
    static void InitializeGADHouseAds() {}
    static void InitializeGADInterstitialAds() {}
    static void InitializeGADStaticInterstitial() {}
    static boolean IsAdsReadyToPlay() { return false; }
    static boolean IsAdsReadyToPlayHouseAds() { return false; }
    static boolean IsAdsReadyToPlayStaticAds() { return false; }
    static void RequestInterstitialAds() {}
    static void RequestInterstitialHouseAds() {}
    static void RequestStaticInterstitialAds() {}
    static void SetGADHouseAdUnitID(String text) {}
    static void SetGADInterstitialAdUnitID(String text) {}
    static void SetGADStaticInterstitialAdUnitID(String text) {}
    static void ShowInterstitialAds() {}
    static void ShowInterstitialHouseAds() {}
    static void ShowStaticInterstitialAds() {}

    static native void nativeInterstitialAdOpenedCallBack();
    static native void nativeInterstitialAdClosedCallBack();
    static native void nativeInterstitialAdFailToLoadCallBack();
    static native void nativeInterstitialAdReceivedCallBack();
    static native void nativeHouseAdOpenedCallBack();
    static native void nativeHouseAdClosedCallBack();
    static native void nativeHouseAdFailToLoadCallBack();
    static native void nativeHouseAdReceivedCallBack();
    static native void nativeStaticInterstitialAdOpenedCallBack();
    static native void nativeStaticInterstitialAdClosedCallBack();
    static native void nativeStaticInterstitialAdFailedToLoadCallBack();
    static native void nativeStaticInterstitialAdReceivedCallBack();
}
