/*
 * Drives one Java web view class for three users, the web games, the lounge and the loyalty mall,
 * and brings the page's events back. The three share kWebGameScreenJava and largely the same Java
 * methods. Page messages go through PostPageMessage, which parses the text and posts it under the
 * caller's notification name; a game's text that does not parse is dropped, while the lounge's and
 * the mall's is passed on. Loaded and orientation events act on the screen or HUD at once, while
 * messages and the loss of the renderer are posted.
 */
#include "jni/NativeWebGameScreenJni.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "display/EngineUtils.h"
#include "engine/app/EngineDirector.h"
#include "engine/base/EngineDictionary.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "features/loyalty/LoyaltyMallBaseWebViewScreen.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "games/lounge/LoungeWebViewBaseScreen.h"
#include "games/lounge/LoungeWebViewScreen.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/hud/TWGenericHud.h"

namespace {

// The name is taken from WebviewBaseScreen, and because this object is constexpr it has to be a
// compile-time constant there.
constexpr engine::java::JavaClass kWebGameScreenJava(dorodavir::WebviewBaseScreen::m_java_class);
constexpr const char* kTextArgument = "(Ljava/lang/String;)V";
// Ten arguments: view class, address, width, height, native HUD, height offset, wide screen,
// provider player id, view mode and dual orientation. All three Load functions use it, so a change
// to the Java method means changing each of them.
constexpr const char* kCreateView = "(Ljava/lang/String;Ljava/lang/String;IIZIZZIZ)V";

// The volume methods take an int in Java, so a switch goes over as 1 or 0 rather than as a JNI
// boolean.
std::int32_t Switch(bool on) { return on ? 1 : 0; }

// Read afresh for each CreateView, so a changed offset reaches Java with the next view created.
std::int32_t HeightOffset() { return velisto::EngineUtils::GetInstance()->getscreenHeightOffset(); }

/// Java's threads have no autorelease pool: everything made here is owned until it is posted. A text that does not
/// parse goes without "data" when the listener wants to hear of it.
void PostPageMessage(const char* notification, const std::string& message, bool unparsedToo) {
    const Ref<EngineObject> tree = velisto::VLSJSONParser::ParseDataWithoutAutorelease(message);
    // With unparsedToo false, a text the parser rejects ends here: nothing is posted or logged.
    if (!tree && !unparsedToo) return;
    const Ref<EngineDictionary> payload = MakeRef<EngineDictionary>();
    // A lounge or mall listener must test for "data" before using it. The raw text under "msg" is
    // in the payload in either case, and is all there is when parsing fails.
    if (tree) payload->Set("data", tree);
    payload->Set("msg", MakeRef<velisto::VLSString>(message));
    velisto::Post(notification, payload);
}

} // namespace

namespace dorodavir {

void LoadGameJni(const std::string& address, int width, int height, bool nativeHUD, bool providerPlayerId,
                 bool wideScreen, bool /*nativeAndroidWebView*/, int viewMode, bool dualOrientation) {
    // wideScreen goes before providerPlayerId here, the reverse of this function's own parameters.
    // Both are bools, so putting them in parameter order would compile, match the descriptor and
    // swap their meaning in Java. With providerPlayerId true and wideScreen false, the pair is
    // sent as false, true.
    kWebGameScreenJava.Call("CreateView", kCreateView, std::string(WebviewBaseScreen::kViewClass), address,
                            std::int32_t{width}, std::int32_t{height}, nativeHUD, HeightOffset(), wideScreen,
                            providerPlayerId, std::int32_t{viewMode}, dualOrientation);
}

// The lounge and the mall below make the same ShowView, HideView and DestroyView calls, so Java
// cannot tell from the call itself which of the three is asking.
void ShowGameJni() { kWebGameScreenJava.Call("ShowView", "()V"); }

void HideGameJni() { kWebGameScreenJava.Call("HideView", "()V"); }

void RemoveGameJni() { kWebGameScreenJava.Call("DestroyView", "()V"); }

void SetSlotMachineConfigurationJni(const std::string& script) {
    kWebGameScreenJava.Call("SetSlotMachineConfig", kTextArgument, script);
}

void SetVolumeJni(bool on) { kWebGameScreenJava.Call("SetVolume", "(I)V", Switch(on)); }

void SetSFXVolumeJni(bool on) { kWebGameScreenJava.Call("SetSFXVolume", "(I)V", Switch(on)); }

void SetMusicVolumeJni(bool on) { kWebGameScreenJava.Call("SetMusicVolume", "(I)V", Switch(on)); }

void ReloadJni(const std::string& value) { kWebGameScreenJava.Call("Reload", kTextArgument, value); }

void PostMessagesToTWMachineJni(const std::string& text) {
    kWebGameScreenJava.Call("PostMessagesToTWMachine", kTextArgument, text);
}

void LoadURLInBackgroundJNI(const std::string& address) {
    kWebGameScreenJava.Call("LoadURLInBackground", kTextArgument, address);
}

void UnloadURLInBackgroundJNI() { kWebGameScreenJava.Call("UnloadURLInBackground", "()V"); }

void EnableAutoRotateJNI() { kWebGameScreenJava.Call("EnableAutoRotate", "()V"); }

void DisableAutoRotateJNI() { kWebGameScreenJava.Call("DisableAutoRotate", "()V"); }

void DisableAutoRotateOnPortraitJNI() { kWebGameScreenJava.Call("DisableAutoRotateOnPortrait", "()V"); }

void UpdateWebviewSizeJNI(int width, int height) {
    kWebGameScreenJava.Call("UpdateWebviewSize", "(II)V", std::int32_t{width}, std::int32_t{height});
}

void nativeJSCallBack(const std::string& message) { PostPageMessage(WebviewBaseScreen::kPageMessage, message, false); }

// Acts at once instead of posting, so the caller's thread matters; the same holds for the two
// orientation callbacks.
void nativeGameLoaded() { WebviewBaseScreen::RemoveLoadingView(); }

void nativeOrientationChanged(int /*orientation*/) {
    // The director is paused on each orientation change, before any rotation begins; only the view
    // rotation depends on the auto-rotate mode.
    EngineDirector::Shared().Pause();
    if (velisto::EngineUtils::GetInstance()->getAutoRotateMode()) WebviewBaseScreen::StartViewRotation();
}

void nativeHUDOrientationChanged() {
    auto* hud = whitelabel::GenericHud();
    // Without a HUD the change needs no work here.
    if (hud) hud->RefreshHUD(true);
}

void nativeHandleRenderProcessGone() { velisto::Post(WebviewBaseScreen::kRendererGone); }

} // namespace dorodavir

namespace goldparlor {

void LoadLoungeJni(const std::string& address, int width, int height) {
    // The lounge uses the game's CreateView with fixed choices: no native HUD, not wide, no
    // provider player id, view mode 0 and no dual orientation.
    kWebGameScreenJava.Call("CreateView", kCreateView, std::string(dorodavir::WebviewBaseScreen::kViewClass), address,
                            std::int32_t{width}, std::int32_t{height}, false, HeightOffset(), false, false,
                            std::int32_t{0}, false);
}

void SetGoldParlorViewJni(bool lounge) { kWebGameScreenJava.Call("SetGoldParlorView", "(Z)V", lounge); }

void ShowLoungeJni() { kWebGameScreenJava.Call("ShowView", "()V"); }

void HideLoungeJni() { kWebGameScreenJava.Call("HideView", "()V"); }

void RemoveLoungeJni() { kWebGameScreenJava.Call("DestroyView", "()V"); }

void ReloadLoungeJni(const std::string& value) { kWebGameScreenJava.Call("Reload", kTextArgument, value); }

void PostMessagesToLoungeJni(const std::string& text) {
    // The Java method is the one the games use; the mall's messages go out by the same route.
    kWebGameScreenJava.Call("PostMessagesToTWMachine", kTextArgument, text);
}

void ClearGCJni() { kWebGameScreenJava.Call("ClearGC", "()V"); }

void ShowHUDWithTransitionJni() { kWebGameScreenJava.Call("ShowHUDWithTransition", "()V"); }

void ViewInitializedJni() { kWebGameScreenJava.Call("ViewInitialized", "()V"); }

void nativeLoungeJSCallBack(const std::string& message) {
    PostPageMessage(LoungeWebViewBaseScreen::kPageMessage, message, true);
}

void nativeLoungeLoaded() {
    // The screen hears first that its page has loaded; then the HUD, if there is one, is
    // refreshed.
    LoungeWebViewBaseScreen::WebViewLoaded();
    if (auto* hud = whitelabel::GenericHud()) hud->RefreshHUD(true);
}

void nativeLoungeHitOutOfMemory() { velisto::Post(LoungeWebViewScreen::kOutOfMemory); }

} // namespace goldparlor

namespace tarnwick {

void LoadLoyaltyMallJni(const std::string& address, int width, int height, bool a, bool b, bool c, bool /*d*/, int e) {
    // c is sent ahead of b, as LoadGameJni does with its second and third flags. For a true, b
    // false, c true and e 2, Java gets true, the height offset, true, false, 2 and a fixed false.
    kWebGameScreenJava.Call("CreateView", kCreateView, std::string(dorodavir::WebviewBaseScreen::kViewClass), address,
                            std::int32_t{width}, std::int32_t{height}, a, HeightOffset(), c, b, std::int32_t{e}, false);
}

void SetLoyaltyMallJni(bool mall) { kWebGameScreenJava.Call("SetLoyaltyMallView", "(Z)V", mall); }

void ShowLoyaltyMallJni() { kWebGameScreenJava.Call("ShowView", "()V"); }

void HideLoyaltyMallJni() { kWebGameScreenJava.Call("HideView", "()V"); }

void RemoveLoyaltyMallJni() { kWebGameScreenJava.Call("DestroyView", "()V"); }

void PostMessagesToLoyaltyMallJni(const std::string& text) {
    kWebGameScreenJava.Call("PostMessagesToTWMachine", kTextArgument, text);
}

void SetActiveViewControllerLoyaltyMallJni() {}

void ReSetActiveViewControllerLoyaltyMallJni() {}

void SetScreenSizeLoyaltyMallJni() {}

void EvaluateScriptLoyaltyMallJni() {}

void nativeLoyaltyMallJSCallBack(const std::string& message) {
    PostPageMessage(LoyaltyMallBaseWebViewScreen::kPageMessage, message, true);
}

} // namespace tarnwick

extern "C" {

// The exports here all belong to the Java class NativeWebGameScreen, whichever namespace they lead
// to, so the method's name alone decides whether an event goes to the game, the lounge or the
// mall.
JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_NativeWebGameScreen_nativeJSCallBack(JNIEnv* env, jclass,
                                                                                        jstring message) {
    dorodavir::nativeJSCallBack(engine::jni::ToString(env, message));
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_NativeWebGameScreen_nativeGameLoaded(JNIEnv*, jclass) {
    dorodavir::nativeGameLoaded();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_NativeWebGameScreen_nativeOrientationChanged(JNIEnv*, jclass,
                                                                                                jint orientation) {
    dorodavir::nativeOrientationChanged(orientation);
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_NativeWebGameScreen_nativeHUDOrientationChanged(JNIEnv*, jclass) {
    dorodavir::nativeHUDOrientationChanged();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_NativeWebGameScreen_nativeHandleRenderProcessGone(JNIEnv*, jclass) {
    dorodavir::nativeHandleRenderProcessGone();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_NativeWebGameScreen_nativeLoungeJSCallBack(JNIEnv* env, jclass,
                                                                                              jstring message) {
    goldparlor::nativeLoungeJSCallBack(engine::jni::ToString(env, message));
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_NativeWebGameScreen_nativeLoungeLoaded(JNIEnv*, jclass) {
    goldparlor::nativeLoungeLoaded();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_NativeWebGameScreen_nativeLoyaltyMallJSCallBack(JNIEnv* env, jclass,
                                                                                                   jstring message) {
    tarnwick::nativeLoyaltyMallJSCallBack(engine::jni::ToString(env, message));
}

} // extern "C"
