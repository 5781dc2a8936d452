package com.velisto.vlsjavalib;

/** The app's side of TWGenericUtils as the core calls it: every method does nothing and gives its type's default. */
final class TWGenericUtils {
    private TWGenericUtils() {}

    static void BackUpInfo(String json) {}
    static void ClearAllLocalNotification() {}
    static void ClearLaunchOptionsEncodedString() {}
    static void ClearLocalNotification(String key) {}
    static void ClearZazizeLaunchOptionsEncodedString() {}
    static String GetAdvertisingIdentifier() { return null; }
    static String GetAndroidHashkey() { return null; }
    static String GetAndroidOS() { return null; }
    static String GetBackedUpInfo() { return null; }
    static String GetBundleVersion() { return null; }
    static String GetCurrentNetworkInfo() { return null; }
    static String GetDeviceDetails() { return null; }
    static String GetDeviceIdentifier() { return null; }
    static String GetDeviceModel() { return null; }
    static String GetFacebookAppID() { return null; }
    static String GetFreeDiskSpace() { return null; }
    static String GetFreeExternalDiskSpace() { return null; }
    static String GetFreeMemory() { return null; }
    static String GetGameVersion() { return null; }
    static String GetInstallRefferer() { return null; }
    static boolean GetIsRooted() { return false; }
    static String GetLaunchOptionsEncodedString() { return null; }
    static String GetOsVersion() { return null; }
    static String GetPackageId() { return null; }
    static String GetPlatform() { return null; }
    static String GetPushRegistrationID() { return null; }
    static String GetTotalMemory() { return null; }
    static String GetVersionName() { return null; }
    static double GetYoutubeVideoCurrentTime() { return 0; }
    static double GetYoutubeVideoDuration() { return 0; }
    static String GetZazizeLaunchOptionsEncodedString() { return null; }
    static void HideAlertView() {}
    static void HideCustomLoader() {}
    static void HideLoader() {}
    static void HideMaintenance() {}
    static void HideYoutubeView() {}
    static boolean IsAppInstalled(String app) { return false; }
    static boolean IsConnectedToNetwork() { return false; }
    static boolean IsNetworkConnectedToWifi() { return false; }
    static boolean IsOSVersionLessThan(int level) { return false; }
    static boolean IsRegisteredForRemoteNotifications() { return false; }
    static void LogFirebaseEvent(String name) {}
    static void OpenURL(String url) {}
    static void QuitGame() {}
    static int RequestAndroidSysArch() { return 0; }
    static void ResetDeviceAfterPotraitGame() {}
    static void RotateDeviceForPotraitGame() {}
    static void RuntimeLocationPermissionRequest() {}
    static void SetAutomaticSleepModeDisable(boolean disable) {}
    static void SetLocalNotification(String key, String title, String text, int delay, int identifier) {}
    static void SetUserIDToCrashService(String userId) {}
    static void SetVisibilityOfPlayer(boolean visible) {}
    static void ShowAlert(String title, String message) {}
    static void ShowAlertWithButton(String title, String message, String buttonText) {}
    static void ShowCustomLoader() {}
    static void ShowLoader() {}
    static void ShowMaintenanceModeAlert(String title, String message, String imageUrl) {}
    static void ShowNativeForceUpdateAlert(String title, String message, String buttonText, String url,
                                           String imageUrl) {}
    static void ShowNativeUserBan(String title, String message, String buttonText, String url) {}
    static void ShowQuitAlert() {}
    static void ShowShareActionSheet(String text, String url) {}
    static void ShowShareActionSheetWithImage(String text, String url, String image) {}
    static void ShowSupportTicket(String url) {}
    static void ShowWebView(String url, boolean flag) {}
    static void ShowYoutubeVideo(String video, int x, int y, int width, int height, boolean flag) {}
    static void TriggerVibration() {}
    static void UpdateYouTubeVideoPlayerAudioStatus(boolean audible) {}

    static native void nativeAppLaunchWithURLScheme();
    static native void nativeFBAppLaunchWithURLScheme();
    static native void nativeAppLaunchWithPushNotification();
    static native void nativeActionSheetShareSuccess(String channel);
    static native void nativeActionSheetShareCancel();
    static native void nativeYoutubeVideoPlayerState(String state);
    static native void nativeLoyaltyMallExitted();
    static native void nativeLoyaltyMallClaim(String trackId);
    static native void nativeTrackErrorMessage(String title, String message);
    static native void nativeAdvertisingIDUpdated();
    static native void nativeXPbarUpdatedToNewLevel();
}
