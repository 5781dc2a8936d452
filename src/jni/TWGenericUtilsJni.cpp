/*
 * Forwards device, alert, sharing, notification and video requests from C++ to static methods of
 * one Java class, and carries that class's events back into the game. Outgoing functions make a
 * single call through the shared kGenericUtilsJava, naming the Java method and its JNI signature,
 * and keep no result here. Incoming events enter through the exported Java_ functions at the end,
 * which turn Java strings into std::string and pass them to the velisto functions of the same
 * name. Those mostly post a notification, while loyalty claims and error reports go straight to
 * other C++ classes.
 */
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

// The class path uses slashes, as JNI lookups expect, and the exported functions at the end spell
// the same path with underscores. Moving or renaming the Java class means changing both: this
// constant for outgoing calls and the Java_ names for incoming ones. Being constexpr, it needs no
// start-up initialisation, so its construction cannot depend on a running Java VM.
constexpr engine::java::JavaClass kGenericUtilsJava("com/velisto/vlsjavalib/TWGenericUtils");

} // namespace

std::string GetGameVersionJni() {
    return kGenericUtilsJava.Call<std::string>("GetGameVersion", "()Ljava/lang/String;");
}

std::string GetBundleVersionJni() {
    return kGenericUtilsJava.Call<std::string>("GetBundleVersion", "()Ljava/lang/String;");
}

std::string GetVersionNameJni() {
    return kGenericUtilsJava.Call<std::string>("GetVersionName", "()Ljava/lang/String;");
}

std::string GetPlatformJni() { return kGenericUtilsJava.Call<std::string>("GetPlatform", "()Ljava/lang/String;"); }

// Java method names are case-sensitive, and this one is GetOsVersion, unlike the C++ name. The
// string has to follow the Java spelling, not the function around it.
std::string GetOSVersionJni() { return kGenericUtilsJava.Call<std::string>("GetOsVersion", "()Ljava/lang/String;"); }

std::string GetDeviceModelJni() {
    return kGenericUtilsJava.Call<std::string>("GetDeviceModel", "()Ljava/lang/String;");
}

std::string GetFacebookAppIDJni() {
    return kGenericUtilsJava.Call<std::string>("GetFacebookAppID", "()Ljava/lang/String;");
}

std::string GetAndroidOSJni() { return kGenericUtilsJava.Call<std::string>("GetAndroidOS", "()Ljava/lang/String;"); }

// The signature (I)Z reads as one int in, boolean out. The comparison itself happens in Java, so
// this side needs no parsing of version text.
bool IsOSVersionLessThanJni(int level) { return kGenericUtilsJava.Call<bool>("IsOSVersionLessThan", "(I)Z", level); }

std::string GetPackageIdJni() { return kGenericUtilsJava.Call<std::string>("GetPackageId", "()Ljava/lang/String;"); }

std::string GetDeviceDetailsJni() {
    return kGenericUtilsJava.Call<std::string>("GetDeviceDetails", "()Ljava/lang/String;");
}

std::string GetCurrentNetworkInfoJni() {
    return kGenericUtilsJava.Call<std::string>("GetCurrentNetworkInfo", "()Ljava/lang/String;");
}

// The memory and disk figures come back as text, not numbers, so a caller wanting to compare them
// has to parse them first.
std::string GetFreeMemoryJni() { return kGenericUtilsJava.Call<std::string>("GetFreeMemory", "()Ljava/lang/String;"); }

std::string GetTotalMemoryJni() {
    return kGenericUtilsJava.Call<std::string>("GetTotalMemory", "()Ljava/lang/String;");
}

std::string GetFreeDiskSpaceJni() {
    return kGenericUtilsJava.Call<std::string>("GetFreeDiskSpace", "()Ljava/lang/String;");
}

std::string GetFreeExternalDiskSpaceJni() {
    return kGenericUtilsJava.Call<std::string>("GetFreeExternalDiskSpace", "()Ljava/lang/String;");
}

std::string GetAndroidHashkeyJni() {
    return kGenericUtilsJava.Call<std::string>("GetAndroidHashkey", "()Ljava/lang/String;");
}

int RequestAndroidSysArchJni() { return kGenericUtilsJava.Call<int>("RequestAndroidSysArch", "()I"); }

bool GetIsRootedJni() { return kGenericUtilsJava.Call<bool>("GetIsRooted", "()Z"); }

// The Java method is found by its exact spelling, so the quoted name can change only together with
// the Java method.
std::string GetInstallReffererJni() {
    return kGenericUtilsJava.Call<std::string>("GetInstallRefferer", "()Ljava/lang/String;");
}

// Calls GetPushRegistrationID, a shorter name than the C++ one; search for the quoted string when
// looking for the Java end.
std::string GetPushNotificationRegistrationIDJni() {
    return kGenericUtilsJava.Call<std::string>("GetPushRegistrationID", "()Ljava/lang/String;");
}

bool IsRegisteredForRemoteNotificationsJni() {
    return kGenericUtilsJava.Call<bool>("IsRegisteredForRemoteNotifications", "()Z");
}

// The std::string goes in as it is: the shared Call does the conversion to the Java string that
// the signature asks for.
bool IsAppInstalledJni(const std::string& app) {
    return kGenericUtilsJava.Call<bool>("IsAppInstalled", "(Ljava/lang/String;)Z", app);
}

// The Java end is named GetDeviceIdentifier. The advertising identifier has its own separate
// getter below.
std::string GetIdentifierForVendorJni() {
    return kGenericUtilsJava.Call<std::string>("GetDeviceIdentifier", "()Ljava/lang/String;");
}

std::string GetAdvertisingIdentifierJni() {
    return kGenericUtilsJava.Call<std::string>("GetAdvertisingIdentifier", "()Ljava/lang/String;");
}

// Asks Java anew on each call and remembers nothing here, so two calls in a row may differ when
// the connection changes.
bool IsConnectedToNetworkJni() { return kGenericUtilsJava.Call<bool>("IsConnectedToNetwork", "()Z"); }

bool IsNetworkConnectedToWifiJni() { return kGenericUtilsJava.Call<bool>("IsNetworkConnectedToWifi", "()Z"); }

void ShowNativeForceUpdateAlertJni(const std::string& title, const std::string& message, const std::string& buttonText,
                                   const std::string& url, const std::string& imageUrl) {
    // Five String entries in the signature stand for the five arguments, in order. Since they
    // share one type, swapping url and imageUrl would still compile and match the signature, yet
    // reach Java in the wrong places.
    kGenericUtilsJava.Call(
        "ShowNativeForceUpdateAlert",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", title, message,
        buttonText, url, imageUrl);
}

void ShowUserBannedAlertJni(const std::string& title, const std::string& message, const std::string& buttonText,
                            const std::string& url) {
    kGenericUtilsJava.Call("ShowNativeUserBan",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", title,
                           message, buttonText, url);
}

void ShowMaintenanceModeAlertJni(const std::string& title, const std::string& message, const std::string& imageUrl) {
    kGenericUtilsJava.Call("ShowMaintenanceModeAlert", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                           title, message, imageUrl);
}

void ShowAlertJni(const std::string& title, const std::string& message) {
    kGenericUtilsJava.Call("ShowAlert", "(Ljava/lang/String;Ljava/lang/String;)V", title, message);
}

void ShowAlertWithButtonJni(const std::string& title, const std::string& message, const std::string& buttonText) {
    kGenericUtilsJava.Call("ShowAlertWithButton", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", title,
                           message, buttonText);
}

void HideMaintenanceJni() { kGenericUtilsJava.Call("HideMaintenance", "()V"); }

// The Java counterpart is HideAlertView; the maintenance alert has its own hide call,
// HideMaintenanceJni.
void HideAlertJni() { kGenericUtilsJava.Call("HideAlertView", "()V"); }

void ShowQuitAlertJni() { kGenericUtilsJava.Call("ShowQuitAlert", "()V"); }

void QuitGameJni() { kGenericUtilsJava.Call("QuitGame", "()V"); }

void ShowLoaderJni() { kGenericUtilsJava.Call("ShowLoader", "()V"); }

void HideLoaderJni() { kGenericUtilsJava.Call("HideLoader", "()V"); }

// The custom loader has its own show and hide pair, apart from ShowLoaderJni and HideLoaderJni, so
// end it with the matching call.
void ShowCustomLoaderJni() { kGenericUtilsJava.Call("ShowCustomLoader", "()V"); }

void HideCustomLoaderJni() { kGenericUtilsJava.Call("HideCustomLoader", "()V"); }

void OpenURLJni(const std::string& url) { kGenericUtilsJava.Call("OpenURL", "(Ljava/lang/String;)V", url); }

void ShowWebViewJni(const std::string& url, bool flag) {
    kGenericUtilsJava.Call("ShowWebView", "(Ljava/lang/String;Z)V", url, flag);
}

void ShowShareActionSheetJni(const std::string& text, const std::string& url) {
    kGenericUtilsJava.Call("ShowShareActionSheet", "(Ljava/lang/String;Ljava/lang/String;)V", text, url);
}

void ShowShareActionSheetWithImageJni(const std::string& text, const std::string& url, const std::string& image) {
    kGenericUtilsJava.Call("ShowShareActionSheetWithImage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                           text, url, image);
}

void ShowSupportTicketJni(const std::string& url) {
    kGenericUtilsJava.Call("ShowSupportTicket", "(Ljava/lang/String;)V", url);
}

// The flag is passed on without inversion: true asks for automatic sleep to be disabled, false for
// it to be allowed again.
void SetAutomaticSleepModeDisableJni(bool disable) {
    kGenericUtilsJava.Call("SetAutomaticSleepModeDisable", "(Z)V", disable);
}

void TriggerVibrationJni() { kGenericUtilsJava.Call("TriggerVibration", "()V"); }

void RotateDeviceForPotraitGameJni() { kGenericUtilsJava.Call("RotateDeviceForPotraitGame", "()V"); }

void ResetDeviceAfterPotraitGameJni() { kGenericUtilsJava.Call("ResetDeviceAfterPotraitGame", "()V"); }

void AskForUserLocationPermissionJni() { kGenericUtilsJava.Call("RuntimeLocationPermissionRequest", "()V"); }

void LogUserIDtoFireBaseJni(const std::string& userId) {
    kGenericUtilsJava.Call("SetUserIDToCrashService", "(Ljava/lang/String;)V", userId);
}

void LogFirebaseEventJni(const std::string& name) {
    kGenericUtilsJava.Call("LogFirebaseEvent", "(Ljava/lang/String;)V", name);
}

std::string GetBackedUpInfoJni() {
    return kGenericUtilsJava.Call<std::string>("GetBackedUpInfo", "()Ljava/lang/String;");
}

// The text is forwarded unparsed, and GetBackedUpInfoJni likewise returns whatever Java gives, so
// checking that it is valid JSON is left to the callers.
void BackUpInfoJni(const std::string& json) { kGenericUtilsJava.Call("BackUpInfo", "(Ljava/lang/String;)V", json); }

void SetLocalNotificationJni(const std::string& key, const std::string& title, const std::string& text, int delay,
                             int identifier) {
    // The signature takes three strings and then two ints, delay before identifier. Both ints have
    // the same type, so a swap would go unnoticed by the compiler.
    kGenericUtilsJava.Call("SetLocalNotification", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V", key,
                           title, text, delay, identifier);
}

// Clears by the string key, not by the int identifier given to SetLocalNotificationJni, so callers
// need to keep the key they used.
void ClearLocalNotificationJni(const std::string& key) {
    kGenericUtilsJava.Call("ClearLocalNotification", "(Ljava/lang/String;)V", key);
}

void ClearAllLocalNotificationJni() { kGenericUtilsJava.Call("ClearAllLocalNotification", "()V"); }

std::string GetLaunchOptionsEncodedStringJni() {
    return kGenericUtilsJava.Call<std::string>("GetLaunchOptionsEncodedString", "()Ljava/lang/String;");
}

// Reading and clearing are separate Java calls, and the Zazize options have their own pair;
// clearing one calls nothing for the other.
void ClearLaunchOptionsEncodedStringJni() { kGenericUtilsJava.Call("ClearLaunchOptionsEncodedString", "()V"); }

std::string GetZazizeLaunchOptionsEncodedStringJni() {
    return kGenericUtilsJava.Call<std::string>("GetZazizeLaunchOptionsEncodedString", "()Ljava/lang/String;");
}

void ClearZazizeLaunchOptionsEncodedStringJni() {
    kGenericUtilsJava.Call("ClearZazizeLaunchOptionsEncodedString", "()V");
}

// The signature is one string, four ints and a boolean. A call with x 10, y 20, width 320, height
// 180 and true fills IIIIZ in exactly that order, so reordering parameters means reordering the
// Java method too.
void ShowYoutubeVideoJni(const std::string& video, int x, int y, int width, int height, bool flag) {
    kGenericUtilsJava.Call("ShowYoutubeVideo", "(Ljava/lang/String;IIIIZ)V", video, x, y, width, height, flag);
}

void HideYoutubeViewJni() { kGenericUtilsJava.Call("HideYoutubeView", "()V"); }

void UpdateYouTubeVideoPlayerAudioStatusJni(bool audible) {
    kGenericUtilsJava.Call("UpdateYouTubeVideoPlayerAudioStatus", "(Z)V", audible);
}

// The D return type is a Java double, which must agree with Call<double>; changing one side alone
// breaks the lookup or the result.
double GetYoutubeVideoDurationJni() { return kGenericUtilsJava.Call<double>("GetYoutubeVideoDuration", "()D"); }

double GetYoutubeVideoCurrentTimeJni() { return kGenericUtilsJava.Call<double>("GetYoutubeVideoCurrentTime", "()D"); }

void SetVisibilityOfPlayerJni(bool visible) { kGenericUtilsJava.Call("SetVisibilityOfPlayer", "(Z)V", visible); }

void nativeAppLaunchWithURLScheme() { Post(kGameLaunchWithURLSchemeEvent); }

void nativeFBAppLaunchWithURLScheme() { Post(kGameLaunchWithFBURLSchemeEvent); }

void nativeAppLaunchWithPushNotification() { Post(kTWGameLaunchWithPushNotification); }

void nativeActionSheetShareSuccess(const std::string& channel) {
    // The channel travels as the notification's payload, wrapped in a tree value. That wrapper is
    // a temporary which lives until the whole statement ends, so the pointer from Get() stays
    // valid throughout the Post call.
    Post(kTWActionSheetShareSuccessNotification, tree::Value(channel).Get());
}

void nativeActionSheetShareCancel() { Post(kTWActionSheetShareCancelNotification); }

void nativeYoutubeVideoPlayerState(const std::string& state) {
    Post(kTWYouTubeVideoPlayerStateChangedNotification, tree::Value(state).Get());
}

// One Java event becomes two notifications, the exit first and the tooltip request second. Keep
// both when editing, since observers may listen to just one of them.
void nativeLoyaltyMallExitted() {
    Post(kTWLoyaltyMallExittedNotification);
    Post(kShowLoyaltyTooltip);
}

// Posts nothing here: the claim goes directly to TWGenericUtils, on the thread that Java called
// from.
void nativeLoyaltyMallClaim(const std::string& trackId) { TWGenericUtils::LoyaltyMallClaim(trackId); }

void nativeTrackErrorMessage(const std::string& title, const std::string& message) {
    // The owner is read from the settings at the time of each report, so a changed errorOwner
    // applies from the next error onwards.
    tarnwick::TWInhouseErrorTracker::GetInstance()->TrackErrorMessage(title, message, GetSettings().errorOwner);
}

void nativeAdvertisingIDUpdated() { Post(kTWAndroidAdvertisingIDUpdatedEvent); }

void nativeXPbarUpdatedToNewLevel() { Post(kTWAndroidXPBarUpdatedToNewLevel); }

} // namespace velisto

extern "C" {

// C linkage keeps the name unmangled, letting the Java VM find it from the package, class and
// method names. Renaming a native method in Java therefore needs the same change here. The jclass
// parameter marks a static native method; an instance method would pass a jobject instead.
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
    // The jstring is a local reference and env belongs to the calling thread, so the text is
    // copied into a std::string before game code sees it. Code behind the velisto function can
    // then keep or move the text without touching JNI.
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
    // Title and message are converted separately, then passed on in the order Java declares them.
    velisto::nativeTrackErrorMessage(engine::jni::ToString(env, title), engine::jni::ToString(env, message));
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeAdvertisingIDUpdated(JNIEnv*, jclass) {
    velisto::nativeAdvertisingIDUpdated();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWGenericUtils_nativeXPbarUpdatedToNewLevel(JNIEnv*, jclass) {
    velisto::nativeXPbarUpdatedToNewLevel();
}

} // extern "C"
