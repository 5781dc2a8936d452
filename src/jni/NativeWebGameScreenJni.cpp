#include "jni/NativeWebGameScreenJni.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "display/EngineUtils.h"
#include "engine/app/EngineDirector.h"
#include "engine/base/EngineDictionary.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/hud/TWGenericHud.h"

namespace dorodavir {
namespace {

constexpr engine::java::JavaClass kJava(WebviewBaseScreen::m_java_class);
constexpr const char* kTextArgument = "(Ljava/lang/String;)V";

std::int32_t Switch(bool on) { return on ? 1 : 0; }

} // namespace

void LoadGameJni(const std::string& address, int width, int height, bool nativeHUD, bool providerPlayerId,
                 bool wideScreen, bool /*nativeAndroidWebView*/, int viewMode, bool dualOrientation) {
    const std::int32_t heightOffset = velisto::EngineUtils::GetInstance()->getscreenHeightOffset();
    kJava.Call("CreateView", "(Ljava/lang/String;Ljava/lang/String;IIZIZZIZ)V",
               std::string(WebviewBaseScreen::kViewClass), address, std::int32_t{width}, std::int32_t{height},
               nativeHUD, heightOffset, wideScreen, providerPlayerId, std::int32_t{viewMode}, dualOrientation);
}

void ShowGameJni() { kJava.Call("ShowView", "()V"); }

void HideGameJni() { kJava.Call("HideView", "()V"); }

void RemoveGameJni() { kJava.Call("DestroyView", "()V"); }

void SetSlotMachineConfigurationJni(const std::string& script) {
    kJava.Call("SetSlotMachineConfig", kTextArgument, script);
}

void SetVolumeJni(bool on) { kJava.Call("SetVolume", "(I)V", Switch(on)); }

void SetSFXVolumeJni(bool on) { kJava.Call("SetSFXVolume", "(I)V", Switch(on)); }

void SetMusicVolumeJni(bool on) { kJava.Call("SetMusicVolume", "(I)V", Switch(on)); }

void ReloadJni(const std::string& value) { kJava.Call("Reload", kTextArgument, value); }

void PostMessagesToTWMachineJni(const std::string& text) { kJava.Call("PostMessagesToTWMachine", kTextArgument, text); }

void LoadURLInBackgroundJNI(const std::string& address) { kJava.Call("LoadURLInBackground", kTextArgument, address); }

void UnloadURLInBackgroundJNI() { kJava.Call("UnloadURLInBackground", "()V"); }

void EnableAutoRotateJNI() { kJava.Call("EnableAutoRotate", "()V"); }

void DisableAutoRotateJNI() { kJava.Call("DisableAutoRotate", "()V"); }

void DisableAutoRotateOnPortraitJNI() { kJava.Call("DisableAutoRotateOnPortrait", "()V"); }

void UpdateWebviewSizeJNI(int width, int height) {
    kJava.Call("UpdateWebviewSize", "(II)V", std::int32_t{width}, std::int32_t{height});
}

void nativeJSCallBack(const std::string& message) {
    // Java's threads have no autorelease pool: everything made here is owned until it is posted.
    const Ref<EngineObject> tree = velisto::VLSJSONParser::ParseDataWithoutAutorelease(message);
    if (!tree) return;
    const Ref<EngineDictionary> payload = MakeRef<EngineDictionary>();
    payload->Set("data", tree);
    payload->Set("msg", MakeRef<velisto::VLSString>(message));
    velisto::Post(WebviewBaseScreen::kPageMessage, payload);
}

void nativeGameLoaded() { WebviewBaseScreen::RemoveLoadingView(); }

void nativeOrientationChanged(int /*orientation*/) {
    EngineDirector::Shared().Pause();
    if (velisto::EngineUtils::GetInstance()->getAutoRotateMode()) WebviewBaseScreen::StartViewRotation();
}

void nativeHUDOrientationChanged() {
    auto* hud = whitelabel::GenericHud();
    if (hud) hud->RefreshHUD(true);
}

void nativeHandleRenderProcessGone() { velisto::Post(WebviewBaseScreen::kRendererGone); }

} // namespace dorodavir

extern "C" {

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

} // extern "C"
