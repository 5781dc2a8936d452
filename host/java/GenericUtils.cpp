#include "engine/app/EngineDirector.h"
#include "engine/base/Log.h"
#include "host/DocumentsFolder.h"
#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "host/java/LaunchLinks.h"
#include "host/views/AlertView.h"
#include "host/views/Browser.h"
#include "host/views/LoaderView.h"
#include "jni/TWGenericUtilsJni.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <iostream>
#include <random>

namespace host {
namespace {

using Rows = std::vector<JavaLayer::Row>;

constexpr const char* kGenericUtilsClass = "com/velisto/vlsjavalib/TWGenericUtils";
constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kVersion = "1.0.0";
constexpr int kSystemLevel = 33;
constexpr const char* kBackupFile = "backup.json";

std::string TakesTexts(int count) {
    std::string signature = "(";
    while (count-- > 0) signature += "Ljava/lang/String;";
    return signature + ")V";
}

std::string Megabytes(std::uintmax_t bytes) { return std::to_string(bytes >> 20U); }

std::string Memory(unsigned long(sysinfo::*amount)) {
    struct sysinfo memory = {};
    ::sysinfo(&memory);
    return Megabytes(memory.*amount * memory.mem_unit);
}

std::string FreeDiskSpace(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    return Megabytes(error ? 0 : space.available);
}

std::string MachineName() {
    utsname system = {};
    uname(&system);
    return std::string(system.sysname) + '-' + system.machine;
}

/// Kept beside the documents folder, so that it outlasts the account as a phone's identifiers do. One that is not of
/// an identifier's size is damaged, and made afresh.
std::string StoredIdentifier(const DocumentsFolder& device, const std::string& file, std::mt19937& random) {
    constexpr std::uintmax_t kLargestIdentifier = 256;
    const auto draw = [&random] { return static_cast<unsigned>(random()); };
    const std::string fresh = engine::Format("%08x-%08x-%08x-%08x", draw(), draw(), draw(), draw());
    if (device.Read(file, kLargestIdentifier).empty()) device.Write(file, fresh);
    return device.Read(file, kLargestIdentifier);
}

/// The core leaves a portrait game by pausing the director and waiting for the device to turn back by itself.
class AutoRotation : public Component {
public:
    explicit AutoRotation(Host& host) : host(host) {}

    void TurnToPortrait() {
        state = State::Turning;
        host.Rotate(true);
    }

    void Tick() override {
        const bool paused = EngineDirector::Shared().IsPaused();
        if (state == State::Turning && !paused) state = State::Portrait;
        if (state == State::Portrait && paused && !host.IsInBackground()) {
            state = State::Landscape;
            host.Rotate(false);
        }
    }

private:
    enum class State { Landscape, Turning, Portrait };

    Host& host;
    State state = State::Landscape;
};

Rows AppFacts(LaunchLinks& links) {
    return {
        {"GetGameVersion", kGivesText, kVersion},
        {"GetVersionName", kGivesText, kVersion},
        {"GetBundleVersion", kGivesText, "100"},
        {"GetPlatform", kGivesText, "android"},
        {"GetPackageId", kGivesText, "com.sunnycove.casino"},
        {"GetFacebookAppID", kGivesText, "100200300"},
        {"GetAndroidHashkey", kGivesText, "desktop"},
        {"GetInstallRefferer", kGivesText, ""},
        {"GetLaunchOptionsEncodedString", kGivesText, [&links] { return links.GetEncoded(); }},
        {"ClearLaunchOptionsEncodedString", "()V", [&links] { links.Clear(); }},
        {"GetZazizeLaunchOptionsEncodedString", kGivesText, ""},
        {"ClearZazizeLaunchOptionsEncodedString", "()V"},
    };
}

Rows DeviceFacts(Host& host) {
    const auto online = [&host] { return host.IsOnline(); };
    const auto freeDiskSpace = [&host] { return FreeDiskSpace(host.GetOptions().dataDirectory); };
    return {
        {"GetOsVersion", kGivesText, "13"},
        {"GetAndroidOS", kGivesText, "13"},
        {"IsOSVersionLessThan", "(I)Z", [](const Arguments& call) { return kSystemLevel < call.Int(0); }},
        {"GetDeviceModel", kGivesText, &MachineName},
        {"GetDeviceDetails", kGivesText, &MachineName},
        {"RequestAndroidSysArch", "()I", 64},
        {"GetIsRooted", "()Z", false},
        {"IsAppInstalled", "(Ljava/lang/String;)Z", false},
        {"GetFreeMemory", kGivesText, [] { return Memory(&sysinfo::freeram); }},
        {"GetTotalMemory", kGivesText, [] { return Memory(&sysinfo::totalram); }},
        {"GetFreeDiskSpace", kGivesText, freeDiskSpace},
        {"GetFreeExternalDiskSpace", kGivesText, freeDiskSpace},
        {"IsConnectedToNetwork", "()Z", online},
        {"IsNetworkConnectedToWifi", "()Z", online},
        {"GetCurrentNetworkInfo", kGivesText, [online] { return online() ? "WIFI" : "NONE"; }},
        {"IsRegisteredForRemoteNotifications", "()Z", false},
    };
}

Rows DeviceStore(const Host& host) {
    const HostOptions& options = host.GetOptions();
    const DocumentsFolder device(host.GetDeviceDirectory());
    // Another device draws other identifiers from the same seed.
    std::mt19937 random(options.device.empty() ? options.seed
                                               : options.seed + std::hash<std::string>{}(options.device));
    return {
        {"GetDeviceIdentifier", kGivesText, StoredIdentifier(device, "device-id", random)},
        {"GetAdvertisingIdentifier", kGivesText, StoredIdentifier(device, "advertising-id", random)},
        // The push service's token of this phone, kept as its identifiers are.
        {"GetPushRegistrationID", kGivesText, StoredIdentifier(device, "push-token", random)},
        {"GetBackedUpInfo", kGivesText, [device] { return device.Read(kBackupFile); }},
        {"BackUpInfo", kTakesText, [device](const Arguments& call) { device.Write(kBackupFile, call.Text(0)); }},
    };
}

Rows Alerts(Host& host, AlertView& view, const Browser& browser) {
    const auto showGate = [&view, &browser](const Arguments& call) {
        const auto follow = [&browser, url = call.Text(3)] { browser.Open(url); };
        view.Show({call.Text(0), call.Text(1), {{call.Text(2), follow}}, true});
    };
    const auto showMaintenance = [&view](const Arguments& call) { view.Show({call.Text(0), call.Text(1), {}, true}); };
    const auto showMessage = [&view](const Arguments& call) {
        view.Show({call.Text(0), call.Text(1), {{call.Text(2).empty() ? "OK" : call.Text(2)}}});
    };
    const auto hide = [&view] { view.Hide(); };
    const auto quit = [&host] { host.RequestQuit(); };
    const auto askToQuit = [&view, quit] {
        view.Show({"Leaving already?", "Do you want to quit Sunny Cove?", {{"Stay"}, {"Quit", quit}}});
    };
    return {
        {"ShowNativeForceUpdateAlert", TakesTexts(5), showGate},
        {"ShowNativeUserBan", TakesTexts(4), showGate},
        {"ShowMaintenanceModeAlert", TakesTexts(3), showMaintenance},
        {"ShowAlert", TakesTexts(2), showMessage},
        {"ShowAlertWithButton", TakesTexts(3), showMessage},
        {"HideMaintenance", "()V", hide},
        {"HideAlertView", "()V", hide},
        {"ShowQuitAlert", "()V", askToQuit},
        {"QuitGame", "()V", quit},
    };
}

Rows Loaders(LoaderView& view) {
    return {
        {"ShowLoader", "()V", [&view] { view.SetPlainShown(true); }},
        {"HideLoader", "()V", [&view] { view.SetPlainShown(false); }},
        {"ShowCustomLoader", "()V", [&view] { view.SetCustomShown(true); }},
        {"HideCustomLoader", "()V", [&view] { view.SetCustomShown(false); }},
    };
}

Rows Links(Host& host, AlertView& alert, const Browser& browser) {
    const auto open = [&browser](const Arguments& call) { browser.Open(call.Text(0)); };
    // The device's share sheet: the player shares the text or backs out of it, and whoever opened the sheet hears
    // which. Cancel comes first, so that the back key backs out, as on a phone.
    const auto share = [&host, &alert](const Arguments& call) {
        const std::string subject = call.Text(1);
        alert.Show({subject.empty() ? "Share" : subject,
                    call.Text(0),
                    {{"Cancel", [&host] { host.Post(&velisto::nativeActionSheetShareCancel); }},
                     {"Share", [&host] { host.Post([] { velisto::nativeActionSheetShareSuccess(""); }); }}}});
    };
    return {
        {"OpenURL", kTakesText, open},
        {"ShowWebView", "(Ljava/lang/String;Z)V", open},
        {"ShowSupportTicket", kTakesText, open},
        {"ShowShareActionSheet", TakesTexts(2), share},
        {"ShowShareActionSheetWithImage", TakesTexts(3), share},
    };
}

Rows Rotation(AutoRotation& rotation) {
    return {
        {"RotateDeviceForPotraitGame", "()V", [&rotation] { rotation.TurnToPortrait(); }},
        {"ResetDeviceAfterPotraitGame", "()V"},
    };
}

Rows RecordedOnly() {
    return {
        {"SetAutomaticSleepModeDisable", "(Z)V"},
        {"TriggerVibration", "()V"},
        {"RuntimeLocationPermissionRequest", "()V"},
        {"SetUserIDToCrashService", kTakesText},
        {"LogFirebaseEvent", kTakesText},
        {"SetLocalNotification", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V"},
        {"ClearLocalNotification", kTakesText},
        {"ClearAllLocalNotification", "()V"},
        {"ShowYoutubeVideo", "(Ljava/lang/String;IIIIZ)V"},
        {"HideYoutubeView", "()V"},
        {"UpdateYouTubeVideoPlayerAudioStatus", "(Z)V"},
        {"GetYoutubeVideoDuration", "()D", 0.0},
        {"GetYoutubeVideoCurrentTime", "()D", 0.0},
        {"SetVisibilityOfPlayer", "(Z)V"},
    };
}

} // namespace

void DefineGenericUtils(Host& host) {
    Browser& browser = host.Add<Browser>();
    LoaderView& loader = host.Add<LoaderView>(host);
    AlertView& alert = host.Add<AlertView>(host);
    browser.SetComplaint([&alert](const std::string& url, const std::string& reason) {
        std::cerr << "sunnycove: cannot open " << url << ": " << reason << '\n';
        alert.Show({"Cannot open the link", url + ": " + reason, {{"OK"}}});
    });
    for (const Rows& rows : {AppFacts(host.Add<LaunchLinks>()), DeviceFacts(host), DeviceStore(host), Loaders(loader),
                             Alerts(host, alert, browser), Links(host, alert, browser),
                             Rotation(host.Add<AutoRotation>(host)), RecordedOnly()}) {
        host.GetJava().Define(kGenericUtilsClass, rows);
    }
}

} // namespace host
