// The operations that pass straight through to Java.

#include "jni/TWGenericUtilsJni.h"
#include "services/device/TWGenericUtils.h"

#include <map>
#include <mutex>

namespace velisto {
namespace {

using Question = std::string (*)();

/// What Java answered about the device, by question; asked from any thread.
struct Facts {
    // Guards `answers`; every read, insert and clear below holds it.
    std::mutex mutex;
    // The key is the address of the function that asks Java, so each question has one entry and
    // needs no name of its own.
    std::map<Question, std::string> answers;
};

// Allocated once and never freed, so a thread that still asks while the process shuts down finds a
// live mutex and map.
Facts& KnownFacts() {
    static auto* facts = new Facts;
    return *facts;
}

/// The first answer that is not empty.
template <Question ask>
std::string Remembered() {
    Facts& facts = KnownFacts();
    {
        // The inner block ends this lock before Java is asked, so a slow answer to one question
        // does not hold up threads that want another.
        const std::lock_guard lock(facts.mutex);
        const auto known = facts.answers.find(ask);
        // The copy is made while the lock is held, so a clear on another thread cannot pull the
        // string away.
        if (known != facts.answers.end()) return known->second;
    }
    // Java is asked outside the lock; of two threads that ask at once, the first to answer is kept.
    std::string answer = ask();
    // An empty answer is returned but not stored, so the next call asks again. If Java gives ""
    // and then "1.2", the third call gets "1.2" from the map.
    if (answer.empty()) return answer;
    const std::lock_guard lock(facts.mutex);
    // An existing entry is left alone by emplace, and the stored string is returned. If two
    // threads bring "a" and then "b", both return "a", so callers agree on one value.
    return facts.answers.emplace(ask, std::move(answer)).first->second;
}

} // namespace

// Needed when a new run must not see old answers. A question already on its way to Java during the
// clear still stores its answer afterwards.
void TWGenericUtils::ForgetDeviceFacts() {
    Facts& facts = KnownFacts();
    const std::lock_guard lock(facts.mutex);
    facts.answers.clear();
}

// Each getter down to GetFacebookAppID goes through its own instance of Remembered, and all of
// them share one map.
std::string TWGenericUtils::GetGameVersion() { return Remembered<GetGameVersionJni>(); }

std::string TWGenericUtils::GetBundleVersion() { return Remembered<GetBundleVersionJni>(); }

std::string TWGenericUtils::GetVersionName() { return Remembered<GetVersionNameJni>(); }

// GetApplicationPlatform does not use this remembered answer; it asks Java itself and keeps its
// own result.
std::string TWGenericUtils::GetPlatform() { return Remembered<GetPlatformJni>(); }

std::string TWGenericUtils::GetOSVersion() { return Remembered<GetOSVersionJni>(); }

std::string TWGenericUtils::GetDeviceModel() { return Remembered<GetDeviceModelJni>(); }

std::string TWGenericUtils::GetFacebookAppID() { return Remembered<GetFacebookAppIDJni>(); }

// From here on nothing is remembered: each call crosses into Java, so a caller in a frequent loop
// should hold on to the result.
std::string TWGenericUtils::GetAndroidOS() { return GetAndroidOSJni(); }

bool TWGenericUtils::isOSVersionLessThan(int level) { return IsOSVersionLessThanJni(level); }

// TWNativeTransitionAdapter puts this in front of a class name, so an empty answer leaves that
// name without its package.
std::string TWGenericUtils::GetPackageId() { return GetPackageIdJni(); }

std::string TWGenericUtils::GetDeviceDetails() { return GetDeviceDetailsJni(); }

std::string TWGenericUtils::GetCurrentNetworkInfo() { return GetCurrentNetworkInfoJni(); }

std::string TWGenericUtils::GetFreeMemory() { return GetFreeMemoryJni(); }

std::string TWGenericUtils::GetTotalMemory() { return GetTotalMemoryJni(); }

std::string TWGenericUtils::GetFreeDiskSpace() { return GetFreeDiskSpaceJni(); }

std::string TWGenericUtils::GetFreeExternalDiskSpace() { return GetFreeExternalDiskSpaceJni(); }

std::string TWGenericUtils::GetAndroidHashkey() { return GetAndroidHashkeyJni(); }

int TWGenericUtils::RequestAndroidSysArch() { return RequestAndroidSysArchJni(); }

bool TWGenericUtils::GetIsRooted() { return GetIsRootedJni(); }

std::string TWGenericUtils::GetInstallRefferer() { return GetInstallReffererJni(); }

std::string TWGenericUtils::GetPushNotificationRegistrationID() { return GetPushNotificationRegistrationIDJni(); }

bool TWGenericUtils::IsRegisteredForRemoteNotifications() { return IsRegisteredForRemoteNotificationsJni(); }

bool TWGenericUtils::IsAppInstalled(Text app) { return IsAppInstalledJni(app); }

// This and the advertising identifier go into the first backup that CheckAndSaveBackupData writes.
std::string TWGenericUtils::GetIdentifierForVendor() { return GetIdentifierForVendorJni(); }

std::string TWGenericUtils::GetAdvertisingIdentifier() { return GetAdvertisingIdentifierJni(); }

// False also covers a Java method that is missing, so it does not prove that the device is
// offline.
bool TWGenericUtils::IsConnectedToNetwork() { return IsConnectedToNetworkJni(); }

bool TWGenericUtils::IsNetworkConnectedToWifi() { return IsNetworkConnectedToWifiJni(); }

void TWGenericUtils::ShowNativeForceUpdateAlert(Text title, Text message, Text buttonText, Text url, Text imageUrl) {
    ShowNativeForceUpdateAlertJni(title, message, buttonText, url, imageUrl);
}

void TWGenericUtils::ShowUserBannedAlert(Text title, Text message, Text buttonText, Text url) {
    ShowUserBannedAlertJni(title, message, buttonText, url);
}

void TWGenericUtils::ShowMaintenanceModeAlert(Text title, Text message, Text imageUrl) {
    ShowMaintenanceModeAlertJni(title, message, imageUrl);
}

// ShowNativeMaintenanceModeAlert ends here too, so a change to this alert changes that one as
// well.
void TWGenericUtils::ShowAlert(Text title, Text message) { ShowAlertJni(title, message); }

void TWGenericUtils::ShowAlert(Text title, Text message, Text buttonText) {
    ShowAlertWithButtonJni(title, message, buttonText);
}

void TWGenericUtils::HideMaintenance() { HideMaintenanceJni(); }

void TWGenericUtils::HideAlert() { HideAlertJni(); }

void TWGenericUtils::ShowQuitAlert() { ShowQuitAlertJni(); }

void TWGenericUtils::QuitGame() { QuitGameJni(); }

// ShowInAppRating and the terms and privacy buttons of the consent popup all open their pages
// through this call.
void TWGenericUtils::OpenURL(Text url) { OpenURLJni(url); }

void TWGenericUtils::ShowWebView(Text url, bool flag) { ShowWebViewJni(url, flag); }

void TWGenericUtils::SetAutomaticSleepModeDisable(bool disable) { SetAutomaticSleepModeDisableJni(disable); }

void TWGenericUtils::TriggerVibration() { TriggerVibrationJni(); }

void TWGenericUtils::AskForUserLocationPermission() { AskForUserLocationPermissionJni(); }

void TWGenericUtils::LogUserIDtoFireBase(Text userId) { LogUserIDtoFireBaseJni(userId); }

void TWGenericUtils::LogFirebaseEvent(Text name) { LogFirebaseEventJni(name); }

// SetLocalNotification calls this before each new notification, so it must also cope with a key
// that was never set.
void TWGenericUtils::ClearLocalNotification(Text key) { ClearLocalNotificationJni(key); }

void TWGenericUtils::ClearAllLocalNotification() { ClearAllLocalNotificationJni(); }

// Reading makes no clearing call, so whoever has handled the options must clear them separately.
// The second pair below works alike, with Java functions of its own.
std::string TWGenericUtils::GetLaunchOptionsEncodedString() { return GetLaunchOptionsEncodedStringJni(); }

void TWGenericUtils::ClearLaunchOptionsEncodedString() { ClearLaunchOptionsEncodedStringJni(); }

std::string TWGenericUtils::GetZazizeLaunchOptionsEncodedString() { return GetZazizeLaunchOptionsEncodedStringJni(); }

void TWGenericUtils::ClearZazizeLaunchOptionsEncodedString() { ClearZazizeLaunchOptionsEncodedStringJni(); }

void TWGenericUtils::UpdateYouTubeVideoPlayerAudioStatus(bool audible) {
    UpdateYouTubeVideoPlayerAudioStatusJni(audible);
}

// Zero may also mean that Java gave no answer, so check for it before dividing the current time by
// the duration.
double TWGenericUtils::GetYoutubeVideoDuration() { return GetYoutubeVideoDurationJni(); }

double TWGenericUtils::GetYoutubeVideoCurrentTime() { return GetYoutubeVideoCurrentTimeJni(); }

// Unlike HideYoutubeView, this keeps the video delegate, so state changes go on reaching it while
// the player is out of sight.
void TWGenericUtils::SetVisibilityOfPlayer(bool visible) { SetVisibilityOfPlayerJni(visible); }

} // namespace velisto
