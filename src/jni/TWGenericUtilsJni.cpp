#include "jni/TWGenericUtilsJni.h"

#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/analytics/TWInhouseErrorTracker.h"
#include "services/device/TWGenericUtils.h"

namespace velisto {
namespace {

constexpr engine::java::JavaClass kJava("com/velisto/vlsjavalib/TWGenericUtils");

} // namespace

std::string GetGameVersionJni() { return kJava.Call<std::string>("GetGameVersion", "()Ljava/lang/String;"); }

std::string GetBundleVersionJni() { return kJava.Call<std::string>("GetBundleVersion", "()Ljava/lang/String;"); }

std::string GetVersionNameJni() { return kJava.Call<std::string>("GetVersionName", "()Ljava/lang/String;"); }

std::string GetPlatformJni() { return kJava.Call<std::string>("GetPlatform", "()Ljava/lang/String;"); }

std::string GetOSVersionJni() { return kJava.Call<std::string>("GetOsVersion", "()Ljava/lang/String;"); }

std::string GetDeviceModelJni() { return kJava.Call<std::string>("GetDeviceModel", "()Ljava/lang/String;"); }

std::string GetFacebookAppIDJni() { return kJava.Call<std::string>("GetFacebookAppID", "()Ljava/lang/String;"); }

std::string GetAndroidOSJni() { return kJava.Call<std::string>("GetAndroidOS", "()Ljava/lang/String;"); }

bool IsOSVersionLessThanJni(int level) { return kJava.Call<bool>("IsOSVersionLessThan", "(I)Z", level); }

std::string GetPackageIdJni() { return kJava.Call<std::string>("GetPackageId", "()Ljava/lang/String;"); }

std::string GetDeviceDetailsJni() { return kJava.Call<std::string>("GetDeviceDetails", "()Ljava/lang/String;"); }

std::string GetCurrentNetworkInfoJni() {
    return kJava.Call<std::string>("GetCurrentNetworkInfo", "()Ljava/lang/String;");
}

std::string GetFreeMemoryJni() { return kJava.Call<std::string>("GetFreeMemory", "()Ljava/lang/String;"); }

std::string GetTotalMemoryJni() { return kJava.Call<std::string>("GetTotalMemory", "()Ljava/lang/String;"); }

std::string GetFreeDiskSpaceJni() { return kJava.Call<std::string>("GetFreeDiskSpace", "()Ljava/lang/String;"); }

std::string GetFreeExternalDiskSpaceJni() {
    return kJava.Call<std::string>("GetFreeExternalDiskSpace", "()Ljava/lang/String;");
}

std::string GetAndroidHashkeyJni() { return kJava.Call<std::string>("GetAndroidHashkey", "()Ljava/lang/String;"); }

int RequestAndroidSysArchJni() { return kJava.Call<int>("RequestAndroidSysArch", "()I"); }

bool GetIsRootedJni() { return kJava.Call<bool>("GetIsRooted", "()Z"); }

std::string GetInstallReffererJni() { return kJava.Call<std::string>("GetInstallRefferer", "()Ljava/lang/String;"); }

std::string GetPushNotificationRegistrationIDJni() {
    return kJava.Call<std::string>("GetPushRegistrationID", "()Ljava/lang/String;");
}

bool IsRegisteredForRemoteNotificationsJni() { return kJava.Call<bool>("IsRegisteredForRemoteNotifications", "()Z"); }

bool IsAppInstalledJni(const std::string& app) {
    return kJava.Call<bool>("IsAppInstalled", "(Ljava/lang/String;)Z", app);
}

std::string GetIdentifierForVendorJni() {
    return kJava.Call<std::string>("GetDeviceIdentifier", "()Ljava/lang/String;");
}

std::string GetAdvertisingIdentifierJni() {
    return kJava.Call<std::string>("GetAdvertisingIdentifier", "()Ljava/lang/String;");
}

bool IsConnectedToNetworkJni() { return kJava.Call<bool>("IsConnectedToNetwork", "()Z"); }

bool IsNetworkConnectedToWifiJni() { return kJava.Call<bool>("IsNetworkConnectedToWifi", "()Z"); }

void ShowNativeForceUpdateAlertJni(const std::string& title, const std::string& message, const std::string& buttonText,
                                   const std::string& url, const std::string& imageUrl) {
    kJava.Call("ShowNativeForceUpdateAlert",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", title,
               message, buttonText, url, imageUrl);
}

void ShowUserBannedAlertJni(const std::string& title, const std::string& message, const std::string& buttonText,
                            const std::string& url) {
    kJava.Call("ShowNativeUserBan", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               title, message, buttonText, url);
}

void ShowMaintenanceModeAlertJni(const std::string& title, const std::string& message, const std::string& imageUrl) {
    kJava.Call("ShowMaintenanceModeAlert", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", title, message,
               imageUrl);
}

void ShowAlertJni(const std::string& title, const std::string& message) {
    kJava.Call("ShowAlert", "(Ljava/lang/String;Ljava/lang/String;)V", title, message);
}

void ShowAlertWithButtonJni(const std::string& title, const std::string& message, const std::string& buttonText) {
    kJava.Call("ShowAlertWithButton", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", title, message,
               buttonText);
}

void HideMaintenanceJni() { kJava.Call("HideMaintenance", "()V"); }

void HideAlertJni() { kJava.Call("HideAlertView", "()V"); }

void ShowQuitAlertJni() { kJava.Call("ShowQuitAlert", "()V"); }

void QuitGameJni() { kJava.Call("QuitGame", "()V"); }

void ShowLoaderJni() { kJava.Call("ShowLoader", "()V"); }

void HideLoaderJni() { kJava.Call("HideLoader", "()V"); }

void ShowCustomLoaderJni() { kJava.Call("ShowCustomLoader", "()V"); }

void HideCustomLoaderJni() { kJava.Call("HideCustomLoader", "()V"); }

void OpenURLJni(const std::string& url) { kJava.Call("OpenURL", "(Ljava/lang/String;)V", url); }

void ShowWebViewJni(const std::string& url, bool flag) {
    kJava.Call("ShowWebView", "(Ljava/lang/String;Z)V", url, flag);
}

void ShowShareActionSheetJni(const std::string& text, const std::string& url) {
    kJava.Call("ShowShareActionSheet", "(Ljava/lang/String;Ljava/lang/String;)V", text, url);
}

void ShowShareActionSheetWithImageJni(const std::string& text, const std::string& url, const std::string& image) {
    kJava.Call("ShowShareActionSheetWithImage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", text, url,
               image);
}

void ShowSupportTicketJni(const std::string& url) { kJava.Call("ShowSupportTicket", "(Ljava/lang/String;)V", url); }

void SetAutomaticSleepModeDisableJni(bool disable) { kJava.Call("SetAutomaticSleepModeDisable", "(Z)V", disable); }

void TriggerVibrationJni() { kJava.Call("TriggerVibration", "()V"); }

void RotateDeviceForPotraitGameJni() { kJava.Call("RotateDeviceForPotraitGame", "()V"); }

void ResetDeviceAfterPotraitGameJni() { kJava.Call("ResetDeviceAfterPotraitGame", "()V"); }

void AskForUserLocationPermissionJni() { kJava.Call("RuntimeLocationPermissionRequest", "()V"); }

void LogUserIDtoFireBaseJni(const std::string& userId) {
    kJava.Call("SetUserIDToCrashService", "(Ljava/lang/String;)V", userId);
}

void LogFirebaseEventJni(const std::string& name) { kJava.Call("LogFirebaseEvent", "(Ljava/lang/String;)V", name); }

std::string GetBackedUpInfoJni() { return kJava.Call<std::string>("GetBackedUpInfo", "()Ljava/lang/String;"); }

void BackUpInfoJni(const std::string& json) { kJava.Call("BackUpInfo", "(Ljava/lang/String;)V", json); }

void SetLocalNotificationJni(const std::string& key, const std::string& title, const std::string& text, int delay,
                             int identifier) {
    kJava.Call("SetLocalNotification", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V", key, title, text,
               delay, identifier);
}

void ClearLocalNotificationJni(const std::string& key) {
    kJava.Call("ClearLocalNotification", "(Ljava/lang/String;)V", key);
}

void ClearAllLocalNotificationJni() { kJava.Call("ClearAllLocalNotification", "()V"); }

std::string GetLaunchOptionsEncodedStringJni() {
    return kJava.Call<std::string>("GetLaunchOptionsEncodedString", "()Ljava/lang/String;");
}

void ClearLaunchOptionsEncodedStringJni() { kJava.Call("ClearLaunchOptionsEncodedString", "()V"); }

std::string GetZazizeLaunchOptionsEncodedStringJni() {
    return kJava.Call<std::string>("GetZazizeLaunchOptionsEncodedString", "()Ljava/lang/String;");
}

void ClearZazizeLaunchOptionsEncodedStringJni() { kJava.Call("ClearZazizeLaunchOptionsEncodedString", "()V"); }

void ShowYoutubeVideoJni(const std::string& video, int x, int y, int width, int height, bool flag) {
    kJava.Call("ShowYoutubeVideo", "(Ljava/lang/String;IIIIZ)V", video, x, y, width, height, flag);
}

void HideYoutubeViewJni() { kJava.Call("HideYoutubeView", "()V"); }

void UpdateYouTubeVideoPlayerAudioStatusJni(bool audible) {
    kJava.Call("UpdateYouTubeVideoPlayerAudioStatus", "(Z)V", audible);
}

double GetYoutubeVideoDurationJni() { return kJava.Call<double>("GetYoutubeVideoDuration", "()D"); }

double GetYoutubeVideoCurrentTimeJni() { return kJava.Call<double>("GetYoutubeVideoCurrentTime", "()D"); }

void SetVisibilityOfPlayerJni(bool visible) { kJava.Call("SetVisibilityOfPlayer", "(Z)V", visible); }

void nativeAppLaunchWithURLScheme() { Post(kGameLaunchWithURLSchemeEvent); }

void nativeFBAppLaunchWithURLScheme() { Post(kGameLaunchWithFBURLSchemeEvent); }

void nativeAppLaunchWithPushNotification() { Post(kTWGameLaunchWithPushNotification); }

void nativeActionSheetShareSuccess(const std::string& channel) {
    Post(kTWActionSheetShareSuccessNotification, tree::Value(channel).Get());
}

void nativeActionSheetShareCancel() { Post(kTWActionSheetShareCancelNotification); }

void nativeYoutubeVideoPlayerState(const std::string& state) {
    Post(kTWYouTubeVideoPlayerStateChangedNotification, tree::Value(state).Get());
}

void nativeLoyaltyMallExitted() {
    Post(kTWLoyaltyMallExittedNotification);
    Post(kShowLoyaltyTooltip);
}

void nativeLoyaltyMallClaim(const std::string& trackId) { TWGenericUtils::LoyaltyMallClaim(trackId); }

void nativeTrackErrorMessage(const std::string& title, const std::string& message) {
    tarnwick::TWInhouseErrorTracker::GetInstance()->TrackErrorMessage(title, message, GetSettings().errorOwner);
}

void nativeAdvertisingIDUpdated() { Post(kTWAndroidAdvertisingIDUpdatedEvent); }

void nativeXPbarUpdatedToNewLevel() { Post(kTWAndroidXPBarUpdatedToNewLevel); }

} // namespace velisto

extern "C" {

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeAppLaunchWithURLScheme(JNIEnv*, jclass) {
    velisto::nativeAppLaunchWithURLScheme();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeFBAppLaunchWithURLScheme(JNIEnv*, jclass) {
    velisto::nativeFBAppLaunchWithURLScheme();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeAppLaunchWithPushNotification(JNIEnv*, jclass) {
    velisto::nativeAppLaunchWithPushNotification();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeActionSheetShareSuccess(JNIEnv* env, jclass,
                                                                                                jstring channel) {
    velisto::nativeActionSheetShareSuccess(engine::jni::ToString(env, channel));
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeActionSheetShareCancel(JNIEnv*, jclass) {
    velisto::nativeActionSheetShareCancel();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeYoutubeVideoPlayerState(JNIEnv* env, jclass,
                                                                                                jstring state) {
    velisto::nativeYoutubeVideoPlayerState(engine::jni::ToString(env, state));
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeLoyaltyMallExitted(JNIEnv*, jclass) {
    velisto::nativeLoyaltyMallExitted();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeLoyaltyMallClaim(JNIEnv* env, jclass,
                                                                                         jstring trackId) {
    velisto::nativeLoyaltyMallClaim(engine::jni::ToString(env, trackId));
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeTrackErrorMessage(JNIEnv* env, jclass,
                                                                                          jstring title,
                                                                                          jstring message) {
    velisto::nativeTrackErrorMessage(engine::jni::ToString(env, title), engine::jni::ToString(env, message));
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeAdvertisingIDUpdated(JNIEnv*, jclass) {
    velisto::nativeAdvertisingIDUpdated();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeXPbarUpdatedToNewLevel(JNIEnv*, jclass) {
    velisto::nativeXPbarUpdatedToNewLevel();
}

} // extern "C"
