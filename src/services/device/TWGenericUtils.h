#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Weak.h"
#include "services/device/TWGenericUtilsEvents.h"

#include <string>

class EngineDictionary;
class EngineString;

namespace velisto {

/// The store that the app was built for.
enum ApplicationPlatform {
    kPlatformUnknown = 1001,
    kPlatformIOS = 1002,
    kPlatformGooglePlay = 1003,
    kPlatformAmazon = 1004,
};

class YoutubePlayerWidgetDelegate : public virtual CallbackTarget {
public:
    virtual void YoutubePlayerStateChanged(const std::string& state, bool ended) = 0;
};

/// Every question to the device and every service of it: facts, alerts, loaders, links, rotation, backup. What needs
/// no state of the instance is static. A missing Java method reads as empty, zero or false. Main loop only.
class TWGenericUtils : public EngineObject {
public:
    using Text = const std::string&;

    static TWGenericUtils* GetInstance();
    /// What one run of the app was launched with and showed (its link, its counted loaders, a support session) ends
    /// with that run: the next run in this process starts without them, as the device's own process would.
    static void ForgetRun();

    // Facts that are asked for until Java gives one, and then kept

    /// Java is asked again for each fact about the device and the app that it has told before.
    static void ForgetDeviceFacts();
    static std::string GetGameVersion();
    static std::string GetBundleVersion();
    static std::string GetVersionName();
    static std::string GetPlatform();
    static ApplicationPlatform GetApplicationPlatform();
    static std::string GetOSVersion();
    static std::string GetDeviceModel();
    static std::string GetFacebookAppID();

    // Facts that are asked for every time

    static std::string GetOS() { return "android"; }
    static std::string GetAndroidOS();
    static bool isOSVersionLessThan(int level);
    static std::string GetPackageId();
    static std::string GetDeviceDetails();
    static std::string GetCurrentNetworkInfo();
    static std::string GetFreeMemory();
    static std::string GetTotalMemory();
    static std::string GetFreeDiskSpace();
    static std::string GetFreeExternalDiskSpace();
    static std::string GetAndroidHashkey();
    static int RequestAndroidSysArch();
    static bool GetIsRooted();
    static std::string GetInstallRefferer();
    static std::string GetPushNotificationRegistrationID();
    static bool IsRegisteredForRemoteNotifications();
    static bool IsAppInstalled(Text app);
    static std::string GetIdentifierForVendor();
    static std::string GetAdvertisingIdentifier();
    static bool IsConnectedToNetwork();
    static bool IsNetworkConnectedToWifi();

    // Alerts

    static void ShowNativeForceUpdateAlert(Text title, Text message, Text buttonText, Text url, Text imageUrl);
    static void ShowUserBannedAlert(Text title, Text message, Text buttonText, Text url);
    static void ShowMaintenanceModeAlert(Text title, Text message, Text imageUrl);
    static void ShowNativeMaintenanceModeAlert(Text title, Text message);
    static void ShowAlert(Text title, Text message);
    static void ShowAlert(Text title, Text message, Text buttonText);
    static void HideMaintenance();
    static void HideAlert();
    static void ShowQuitAlert();
    static void QuitGame();

    // Loaders

    /// Counted: one loader shows from the first show to the last hide.
    void ShowLoader();
    void HideLoader();
    /// Blocks touches, and is not counted: one hide ends any number of shows.
    static void ShowCustomLoader(Text reason = {});
    static void HideCustomLoader();

    // Links and sharing

    static void OpenURL(Text url);
    static void ShowInAppRating(Text url);
    static void ShowWebView(Text url, bool flag);
    /// The outcome arrives as a share notification. The anchor point means nothing on this platform.
    static void ShowShareActionSheet(Text text, Text url, float x = 0, float y = 0);
    static void ShowShareActionSheetWithImage(Text text, Text url, Text image, float x = 0, float y = 0);
    static void ShowSupportTicket(Text userId);

    // Device services

    static void SetAutomaticSleepModeDisable(bool disable);
    static void TriggerVibration();
    /// Both pause the director until the application hears that the rotation has completed.
    static void RotateDeviceForPotraitGame();
    static void ResetDeviceAfterPotraitGame();
    static void AskForUserLocationPermission();
    static void LogUserIDtoFireBase(Text userId);
    static void LogFirebaseEvent(Text name);
    static void LogCustomMessage(Text text);
    static void LoyaltyMallClaim(Text trackId);
    static void SetLocalNotification(Text key, Text title, Text text, long delay, int identifier);
    static void ClearLocalNotification(Text key);
    static void ClearAllLocalNotification();

    // The device's backup store

    /// Autoreleased; null when there is no readable backup.
    static EngineDictionary* GetBackedUpInfo();
    static void UpdateBackupData(EngineDictionary* backup);
    /// Backs up a first player id, or restores the id when `playerId` is empty. Never overwrites a backup.
    static void CheckAndSaveBackupData(Text playerId);

    // Launch options

    static std::string GetLaunchOptionsEncodedString();
    static void ClearLaunchOptionsEncodedString();
    static std::string GetZazizeLaunchOptionsEncodedString();
    static void ClearZazizeLaunchOptionsEncodedString();
    std::string GetAppLaunchParam(Text key) const;
    EngineDictionary* getAppLaunchParams() const { return appLaunchParams; }
    void setAppLaunchParams(EngineDictionary* params);

    bool getHelpshiftSupportSessionActive() const { return supportSessionActive; }
    void setHelpshiftSupportSessionActive(bool active) { supportSessionActive = active; }

    // Video player

    void ShowYoutubeVideo(Text video, int x, int y, int width, int height, bool flag,
                          YoutubePlayerWidgetDelegate* delegate);
    void HideYoutubeView();
    void YouTubeVideoPlayerStateChanged(Text state, bool unused);
    static void UpdateYouTubeVideoPlayerAudioStatus(bool audible);
    static double GetYoutubeVideoDuration();
    static double GetYoutubeVideoCurrentTime();
    static void SetVisibilityOfPlayer(bool visible);

    // This platform has no counterpart of these.

    static void ShowToast(Text) {}
    static int GetIDFAAuthorizationStatus() { return 0; }
    static bool IsPermissionForIDFARequired() { return false; }
    static void AskPermissionForIDFA() {}
    static void CheckAndSetFBAudienceTracking() {}
    static void RegisterForRemoteNotifications() {}
    static void OpenDeviceNotificationSettings() {}
    static void FetchUserLocation() {}
    static void ReloadYoutubeWebview() {}
    static int SetYoutubeMuteButton(int, int, int, int, bool) { return 0; }

private:
    TWGenericUtils();
    void UpdateYouTubeVideoPlayerState(EngineString* state);

    Ref<EngineDictionary> appLaunchParams;
    int loaderCount = 0;
    bool supportSessionActive = false;
    Weak<YoutubePlayerWidgetDelegate> videoDelegate;
};

} // namespace velisto
