/*
 * Starts Apple and Google sign-in through a Java class, reads the account details from it, and
 * turns its outcome calls into notifications. Show functions return nothing; success or failure
 * arrives later through an exported function, its namesake in the namespace and then PostStatus.
 * The notification says only whether sign-in worked, so an observer that wants the email, id or
 * picture asks for it with the getters.
 */
#include "jni/TWSocialLoginManagerJni.h"

#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"

namespace tarnwick {
namespace {

constexpr engine::java::JavaClass kSocialLoginJava("com/velisto/vlsjavalib/TWSocialLoginManager");
// Shared by the getters that take nothing and return a text; a getter with a parameter needs its
// own descriptor.
constexpr const char* kGivesText = "()Ljava/lang/String;";

// Only the newest outcome of a kind counts: one still queued is dropped. The payload is owned here until the queue
// holds its own reference, as Java's threads have no autorelease pool.
void PostStatus(const char* name, bool success) {
    // The payload is the text "true" or "false", not a boolean, so an observer has to compare
    // texts. If a success and then a failure arrive before the queue is handled, only "false" is
    // delivered. The temporary reference lives until PostReplacing returns.
    velisto::PostReplacing(name, MakeRef<velisto::VLSString>(success ? "true" : "false").Get());
}

} // namespace

void ShowAppleLoginJni() { kSocialLoginJava.Call("ShowAppleLogin", "()V"); }
void ShowAppleLogoutJni() { kSocialLoginJava.Call("ShowAppleLogout", "()V"); }
void ShowGoogleLoginJni() { kSocialLoginJava.Call("ShowGoogleLogin", "()V"); }
void ShowGoogleLogoutJni() { kSocialLoginJava.Call("ShowGoogleLogout", "()V"); }
std::string GetAppleLoginEmailJni() { return kSocialLoginJava.Call<std::string>("GetAppleLoginEmail", kGivesText); }
std::string GetGoogleLoginEmailJni() { return kSocialLoginJava.Call<std::string>("GetGoogleLoginEmail", kGivesText); }
std::string GetAppleIdJni() { return kSocialLoginJava.Call<std::string>("GetAppleId", kGivesText); }
std::string GetGoogleIdJni() { return kSocialLoginJava.Call<std::string>("GetGoogleId", kGivesText); }
std::string GetGoogleLoginProfilePicUrlJni() {
    return kSocialLoginJava.Call<std::string>("GetGoogleLoginProfilePicUrl", kGivesText);
}
bool GetGoogleSignInStatusJni() { return kSocialLoginJava.Call<bool>("GetGoogleSignInStatus", "()Z"); }
bool GetAppleSignInStatusJni() { return kSocialLoginJava.Call<bool>("GetAppleSignInStatus", "()Z"); }
bool IsHideEmailJni() { return kSocialLoginJava.Call<bool>("IsHideEmail", "()Z"); }

void nativeAppleLoginSuccessCallback() { PostStatus("AppleLoginStatus", true); }
void nativeAppleLoginFailedCallback() { PostStatus("AppleLoginStatus", false); }
void nativeGoogleLoginSuccessCallback() { PostStatus("GoogleLoginStatus", true); }
void nativeGoogleLoginFailedCallback() { PostStatus("GoogleLoginStatus", false); }
// One-tap sign-in has its own notification name, so its outcome never replaces a queued one of the
// ordinary Google sign-in.
void nativeGoogleLoginWithOneTapSuccessCallback() { PostStatus("GoogleLoginWithOneTapStatus", true); }
void nativeGoogleLoginWithOneTapFailedCallback() { PostStatus("GoogleLoginWithOneTapStatus", false); }

} // namespace tarnwick

// Builds the exported function for one notice. The argument is used twice, as the end of the JNI
// symbol and as the function called in the namespace, so the Java method and the C++ function must
// have the same name.
#define TW_SIGN_IN_NOTICE(method)                                                                                      \
    JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWSocialLoginManager_##method(JNIEnv*, jclass) {                \
        tarnwick::method();                                                                                            \
    }

extern "C" {

// The macro adds no linkage of its own; the surrounding extern "C" keeps the symbols unmangled, as
// Java's lookup needs.
TW_SIGN_IN_NOTICE(nativeAppleLoginSuccessCallback)
TW_SIGN_IN_NOTICE(nativeAppleLoginFailedCallback)
TW_SIGN_IN_NOTICE(nativeGoogleLoginSuccessCallback)
TW_SIGN_IN_NOTICE(nativeGoogleLoginFailedCallback)
TW_SIGN_IN_NOTICE(nativeGoogleLoginWithOneTapSuccessCallback)
TW_SIGN_IN_NOTICE(nativeGoogleLoginWithOneTapFailedCallback)

} // extern "C"
