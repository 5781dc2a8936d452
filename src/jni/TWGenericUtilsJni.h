/*
 * Declares both directions of the boundary between the game and its Java utility class: functions
 * ending in Jni go out to Java, those starting with native come in from it. Queries return plain
 * values, with texts as std::string by value, so a caller holds no Java reference and has nothing
 * to release. The actions return void and so report no outcome to their caller. News such as a
 * finished share or a new state of the video player comes in separately, on a thread that Java
 * picks.
 */
#pragma once

#include <string>

/// The Java utility class. Features use `TWGenericUtils` rather than these.
namespace velisto {

std::string GetGameVersionJni();
std::string GetBundleVersionJni();
std::string GetVersionNameJni();
std::string GetPlatformJni();
std::string GetOSVersionJni();
std::string GetDeviceModelJni();
std::string GetFacebookAppIDJni();
std::string GetAndroidOSJni();
// Compares by number, whereas GetOSVersionJni gives a text. The test is strict by its name: a
// caller asks about the first level that is good enough, not the last one that is too old.
bool IsOSVersionLessThanJni(int level);
std::string GetPackageIdJni();
std::string GetDeviceDetailsJni();
std::string GetCurrentNetworkInfoJni();
// The memory and disk figures are texts, so a caller has to turn them into numbers before
// comparing: as text, "900" sorts after "1000".
std::string GetFreeMemoryJni();
std::string GetTotalMemoryJni();
std::string GetFreeDiskSpaceJni();
std::string GetFreeExternalDiskSpaceJni();
std::string GetAndroidHashkeyJni();
int RequestAndroidSysArchJni();
bool GetIsRootedJni();
std::string GetInstallReffererJni();
std::string GetPushNotificationRegistrationIDJni();
bool IsRegisteredForRemoteNotificationsJni();
bool IsAppInstalledJni(const std::string& app);
std::string GetIdentifierForVendorJni();
std::string GetAdvertisingIdentifierJni();
bool IsConnectedToNetworkJni();
bool IsNetworkConnectedToWifiJni();

void ShowNativeForceUpdateAlertJni(const std::string& title, const std::string& message, const std::string& buttonText,
                                   const std::string& url, const std::string& imageUrl);
void ShowUserBannedAlertJni(const std::string& title, const std::string& message, const std::string& buttonText,
                            const std::string& url);
void ShowMaintenanceModeAlertJni(const std::string& title, const std::string& message, const std::string& imageUrl);
void ShowAlertJni(const std::string& title, const std::string& message);
void ShowAlertWithButtonJni(const std::string& title, const std::string& message, const std::string& buttonText);
void HideMaintenanceJni();
void HideAlertJni();
void ShowQuitAlertJni();
void QuitGameJni();
void ShowLoaderJni();
void HideLoaderJni();
void ShowCustomLoaderJni();
void HideCustomLoaderJni();

void OpenURLJni(const std::string& url);
void ShowWebViewJni(const std::string& url, bool flag);
void ShowShareActionSheetJni(const std::string& text, const std::string& url);
void ShowShareActionSheetWithImageJni(const std::string& text, const std::string& url, const std::string& image);
void ShowSupportTicketJni(const std::string& url);

void SetAutomaticSleepModeDisableJni(bool disable);
void TriggerVibrationJni();
void RotateDeviceForPotraitGameJni();
void ResetDeviceAfterPotraitGameJni();
void AskForUserLocationPermissionJni();
void LogUserIDtoFireBaseJni(const std::string& userId);
void LogFirebaseEventJni(const std::string& name);
std::string GetBackedUpInfoJni();
void BackUpInfoJni(const std::string& json);
// Takes both a text key and an integer identifier, but ClearLocalNotificationJni takes the key
// alone, so a caller has to remember the key to clear a single notification.
void SetLocalNotificationJni(const std::string& key, const std::string& title, const std::string& text, int delay,
                             int identifier);
void ClearLocalNotificationJni(const std::string& key);
void ClearAllLocalNotificationJni();

std::string GetLaunchOptionsEncodedStringJni();
void ClearLaunchOptionsEncodedStringJni();
std::string GetZazizeLaunchOptionsEncodedStringJni();
void ClearZazizeLaunchOptionsEncodedStringJni();

void ShowYoutubeVideoJni(const std::string& video, int x, int y, int width, int height, bool flag);
void HideYoutubeViewJni();
void UpdateYouTubeVideoPlayerAudioStatusJni(bool audible);
double GetYoutubeVideoDurationJni();
double GetYoutubeVideoCurrentTimeJni();
void SetVisibilityOfPlayerJni(bool visible);

// Called by Java, from any thread; the mall claim and the error report only from the render thread.

void nativeAppLaunchWithURLScheme();
// Like the other launch notices, this carries no argument: it says that a launch happened, and the
// details have to be fetched by a separate call.
void nativeFBAppLaunchWithURLScheme();
void nativeAppLaunchWithPushNotification();
void nativeActionSheetShareSuccess(const std::string& channel);
// Has no channel, unlike the success notice.
void nativeActionSheetShareCancel();
void nativeYoutubeVideoPlayerState(const std::string& state);
void nativeLoyaltyMallExitted();
void nativeLoyaltyMallClaim(const std::string& trackId);
void nativeTrackErrorMessage(const std::string& title, const std::string& message);
void nativeAdvertisingIDUpdated();
void nativeXPbarUpdatedToNewLevel();

} // namespace velisto
