package com.velisto.vlsjavalib;

/**
 * The app's side of GADRewardedAdsManager as the core calls it: every method does nothing and gives its type's
 * default.
 */
final class GADRewardedAdsManager {
    private GADRewardedAdsManager() {}

    static void ConfigureWithApplication(String text) {}
    static void GADInitializeAdColony(String text1, String text2) {}
    static String GetAdNetWorkName() { return null; }
    static String GetSurveyNetWorkName() { return null; }
    static void InitialisePollfishSurveyParams(String text1, String text2, String text3, boolean flag) {}
    static void InitializeGAD() {}
    static boolean IsSurveyReadyToPlay() { return false; }
    static boolean IsVideoReadyToPlay() { return false; }
    static void RefreshRewardedVideo() {}
    static void RequestRewardedSurvey() {}
    static void RequestRewardedVideo() {}
    static void SetGADAdUnitID(String text) {}
    static void ShowDebugger() {}
    static void showRewardedVideo() {}
    static void showSurvey() {}

    static native void nativeRewardedAdReceivedCallBack();
    static native void nativeRewardBasedVideoAdFailToLoadCallBack();
    static native void nativeRewardedAdClosedCallBack();
    static native void nativeRewardedAdOpenedCallBack();
    static native void nativeRewardedAdLeftApplicationCallBack();
    static native void nativeRewardedSurveyLoadedCallBack();
    static native void nativeRewardedAdClosedWithRewardCallBack(String rewardType, double reward);
}
