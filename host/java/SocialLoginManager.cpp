/*
 * Plays the phone's Apple and Google accounts for the app. A login asks through SignInDialogs;
 * acceptance sets a flag in DeviceSignIns, which also writes it to disk, and then posts the native
 * success callback, while refusal posts the failure callback alone. The status, email and id
 * getters read those flags at each call. Fetching an id or logging out also goes through
 * NetworkSignIns, which keeps the server's view of the device in step.
 */
#include "host/DocumentsFolder.h"
#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "host/java/NetworkSignIns.h"
#include "host/java/SignInDialogs.h"
#include "jni/TWSocialLoginManagerJni.h"

#include <memory>
#include <mutex>

namespace host {
namespace {

constexpr const char* kSocialLoginClass = "com/velisto/vlsjavalib/TWSocialLoginManager";
constexpr const char* kSocialLoginGivesText = "()Ljava/lang/String;";
constexpr const char* kStateFile = "sign-ins.txt";

// The phone's own accounts. Their ids stay the same on every device, as a person's accounts do.
constexpr const char* kAppleId = "001234.sunnytester.apple";
constexpr const char* kAppleEmail = "sunny.apple@example.com";
constexpr const char* kGoogleId = "google-token-sunnytester";
constexpr const char* kGoogleEmail = "sunny.google@example.com";

/// Which accounts the device is signed in with; the phone keeps them across starts of the app, and so does this.
class DeviceSignIns {
public:
    // The parameter hides the member of the same name and has been moved from, so the body must
    // read through this->folder. Each account counts as signed in if its word occurs anywhere in
    // the saved text.
    explicit DeviceSignIns(DocumentsFolder folder) : folder(std::move(folder)) {
        const std::string saved = this->folder.Read(kStateFile);
        apple = saved.find("apple") != std::string::npos;
        google = saved.find("google") != std::string::npos;
    }

    bool IsApple() const {
        const std::lock_guard lock(mutex);
        return apple;
    }
    bool IsGoogle() const {
        const std::lock_guard lock(mutex);
        return google;
    }
    void SetApple(bool signedIn) { Set(apple, signedIn); }
    void SetGoogle(bool signedIn) { Set(google, signedIn); }

private:
    // The argument is a reference to one of the two flags, so the assignment already shows in the
    // text written next. The lock covers both steps, which keeps the file and the flags in the
    // same order across threads.
    void Set(bool& which, bool signedIn) {
        const std::lock_guard lock(mutex);
        which = signedIn;
        // The file is written whole from both flags: with Apple signed in, a Google sign-in writes
        // "apple\ngoogle\n", and an Apple sign-out after it leaves "google\n".
        folder.Write(kStateFile, std::string(apple ? "apple\n" : "") + (google ? "google\n" : ""));
    }

    const DocumentsFolder folder;
    mutable std::mutex mutex;
    bool apple = false;
    bool google = false;
};

} // namespace

void DefineSocialLoginManager(Host& host) {
    // Shared by the handlers below, which keep it alive after this function returns.
    const auto state = std::make_shared<DeviceSignIns>(DocumentsFolder(host.GetDeviceDirectory()));
    SignInDialogs& dialogs = host.Add<SignInDialogs>(host);
    const auto appleLogin = [&host, &dialogs, state] {
        dialogs.Ask(
            "Apple", kAppleEmail,
            [&host, state] {
                // Set before the callback is posted, so that the app finds the account signed in
                // when it hears of the success.
                state->SetApple(true);
                host.Post(&tarnwick::nativeAppleLoginSuccessCallback);
            },
            [&host] { host.Post(&tarnwick::nativeAppleLoginFailedCallback); });
    };
    // The one-tap flow, whose token the app has the player service confirm.
    const auto googleLogin = [&host, &dialogs, state] {
        dialogs.Ask(
            "Google", kGoogleEmail,
            [&host, state] {
                state->SetGoogle(true);
                host.Post(&tarnwick::nativeGoogleLoginWithOneTapSuccessCallback);
            },
            [&host] { host.Post(&tarnwick::nativeGoogleLoginWithOneTapFailedCallback); });
    };
    // The text is fixed here, but the flag is read at each call, so the answer turns empty after a
    // sign-out.
    const auto whenApple = [state](std::string text) {
        return [state, text] { return state->IsApple() ? text : std::string(); };
    };
    const auto whenGoogle = [state](std::string text) {
        return [state, text] { return state->IsGoogle() ? text : std::string(); };
    };
    // An account's id reaches the app as its token would, and the server learns of it with the app (the login types
    // under which the app links them).
    const auto signIns = std::make_shared<NetworkSignIns>(host);
    // Signed out, this hands over an empty id, which signs the device out on the server too.
    const auto appleId = [signIns, state] { return signIns->Hand("apple", state->IsApple() ? kAppleId : ""); };
    const auto googleId = [signIns, state] { return signIns->Hand("google", state->IsGoogle() ? kGoogleId : ""); };
    // The flag is cleared first, so a GetAppleId that starts while the server is being told
    // already hands over an empty id.
    const auto appleLogout = [signIns, state] {
        state->SetApple(false);
        signIns->Hand("apple", {});
    };
    const auto googleLogout = [signIns, state] {
        state->SetGoogle(false);
        signIns->Hand("google", {});
    };
    const std::vector<JavaLayer::Row> methods = {
        {"ShowAppleLogin", "()V", appleLogin},
        {"ShowAppleLogout", "()V", appleLogout},
        {"ShowGoogleLogin", "()V", googleLogin},
        {"ShowGoogleLogout", "()V", googleLogout},
        {"GetAppleLoginEmail", kSocialLoginGivesText, whenApple(kAppleEmail)},
        {"GetGoogleLoginEmail", kSocialLoginGivesText, whenGoogle(kGoogleEmail)},
        {"GetAppleId", kSocialLoginGivesText, appleId},
        {"GetGoogleId", kSocialLoginGivesText, googleId},
        {"GetGoogleLoginProfilePicUrl", kSocialLoginGivesText, whenGoogle("")},
        {"GetGoogleSignInStatus", "()Z", [state] { return state->IsGoogle(); }},
        {"GetAppleSignInStatus", "()Z", [state] { return state->IsApple(); }},
        {"IsHideEmail", "()Z", false},
    };
    host.GetJava().Define(kSocialLoginClass, methods);
}

} // namespace host
