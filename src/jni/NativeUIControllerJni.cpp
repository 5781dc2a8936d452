/*
 * Carries native UI requests from C++ to the Java class NativeUIController, and button clicks and
 * finished animations back. Outgoing, each function makes one call on the shared kNativeUIJava,
 * giving the Java method's name, its JNI descriptor and the arguments in the descriptor's order;
 * nothing is kept, checked or returned here. Incoming, the exported functions at the end turn Java
 * strings into std::string and hand them to nativeButtonClick or nativeAnimationCompleted, which
 * log them and call TWNativeUIBridge directly.
 */
#include "jni/NativeUIControllerJni.h"

#include "engine/base/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "lobby/hud/TWNativeUIBridge.h"

namespace tarnwick {
namespace {

// The slashes are JNI's form of the package name. The exported functions below spell the same
// class with underscores, so moving or renaming the Java class means changing both.
constexpr engine::java::JavaClass kNativeUIJava("com/velisto/vlsjavalib/NativeUIController");

} // namespace

void NUIBCreateViewJni(int x, int y, int width, int height, const std::string& viewId, const std::string& parentViewId,
                       int layoutOption) {
    // JNI finds a method by its name and descriptor together, so this text must agree with the
    // Java declaration: four ints, two strings and an int, returning void. A changed parameter has
    // to be changed in the argument list, the descriptor and the Java method at once.
    kNativeUIJava.Call("NUIBCreateView", "(IIIILjava/lang/String;Ljava/lang/String;I)V", x, y, width, height, viewId,
                       parentViewId, layoutOption);
}

void NUIBCreateButtonJni(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId) {
    kNativeUIJava.Call("NUIBCreateButton", "(IIIILjava/lang/String;Ljava/lang/String;)V", x, y, width, height, itemId,
                       viewId);
}

void NUIBCreateLabelJni(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId,
                        const std::string& fontName, int smallFontSize, int fontSize, int fontAlign,
                        NativeColor fontColor, bool singleLine, float lineHeightMultiplier, NativeColor shadowColor,
                        NativeColor innerShadowColor) {
    // Each of the three colours is spread into four ints, since the descriptor has no place for a
    // struct. After four bounds and three strings come seven ints (three for the font, four for
    // fontColor), then Z for singleLine, F for the multiplier and eight ints for the two shadow
    // colours: 24 arguments for the descriptor's 24 types.
    kNativeUIJava.Call(
        "NUIBCreateLabel", "(IIIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;IIIIIIIZFIIIIIIII)V", x, y,
        width, height, itemId, viewId, fontName, smallFontSize, fontSize, fontAlign, fontColor.r, fontColor.g,
        fontColor.b, fontColor.a, singleLine, lineHeightMultiplier, shadowColor.r, shadowColor.g, shadowColor.b,
        shadowColor.a, innerShadowColor.r, innerShadowColor.g, innerShadowColor.b, innerShadowColor.a);
}

void NUIBCreateImageJni(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId,
                        bool animated, bool looping, int frameCount) {
    // The two flags have the same type, so swapping animated and looping would still compile and
    // match the descriptor. frameCount is sent even when animated is false.
    kNativeUIJava.Call("NUIBCreateImage", "(IIIILjava/lang/String;Ljava/lang/String;ZZI)V", x, y, width, height, itemId,
                       viewId, animated, looping, frameCount);
}

void NUIBCreateMeterJni(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId) {
    kNativeUIJava.Call("NUIBCreateMeter", "(IIIILjava/lang/String;Ljava/lang/String;)V", x, y, width, height, itemId,
                       viewId);
}

void NUIBCreateProfilePicJni(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId,
                             const std::string& pictureUrl, bool masked) {
    kNativeUIJava.Call("NUIBCreateProfilePic", "(IIIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", x, y,
                       width, height, itemId, viewId, pictureUrl, masked);
}

void NUIBSetProfilePic(const std::string& itemId, const std::string& viewId, const std::string& pictureUrl,
                       bool masked) {
    // Sends the ids, the address and the mask flag but no bounds, so it suits an item that
    // NUIBCreateProfilePicJni has already placed.
    kNativeUIJava.Call("NUIBSetProfilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", itemId,
                       viewId, pictureUrl, masked);
}

void NUIBSetViewVisiblity(const std::string& viewId, bool visible) {
    // JNI looks the method up by this exact spelling, Visiblity, so the name can change only
    // together with the Java one.
    kNativeUIJava.Call("NUIBSetViewVisiblity", "(Ljava/lang/String;Z)V", viewId, visible);
}

void NUIBSetViewItemVisibilityJni(const std::string& itemId, const std::string& viewId, bool visible) {
    kNativeUIJava.Call("NUIBSetViewItemVisibility", "(Ljava/lang/String;Ljava/lang/String;Z)V", itemId, viewId,
                       visible);
}

void NUIBChangeButtonState(const std::string& itemId, const std::string& viewId, bool enabled) {
    kNativeUIJava.Call("NUIBChangeButtonState", "(Ljava/lang/String;Ljava/lang/String;Z)V", itemId, viewId, enabled);
}

void NUIBChangeAllButtonState(const std::string& viewId, bool enabled) {
    kNativeUIJava.Call("NUIBChangeAllButtonState", "(Ljava/lang/String;Z)V", viewId, enabled);
}

void NUIBUpdateNativeHudLabel(const std::string& itemId, const std::string& viewId, const std::string& text,
                              int sizeClass) {
    kNativeUIJava.Call("NUIBUpdateNativeHudLabel", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", itemId,
                       viewId, text, sizeClass);
}

void NUIBSetMeterProgression(const std::string& itemId, const std::string& viewId, float progress, bool animated) {
    // progress goes out as given; no range is enforced on this side.
    kNativeUIJava.Call("NUIBSetMeterProgression", "(Ljava/lang/String;Ljava/lang/String;FZ)V", itemId, viewId, progress,
                       animated);
}

void NUIBPlayAnimation(const std::string& animationName, const std::string& viewId) {
    kNativeUIJava.Call("NUIBPlayAnimation", "(Ljava/lang/String;Ljava/lang/String;)V", animationName, viewId);
}

void NUIBPlayScaleAnimation(const std::string& viewId, const std::string& itemId, const std::string& animationName,
                            float fromScaleX, float fromScaleY, float toScaleX, float toScaleY, int option,
                            float duration) {
    kNativeUIJava.Call("NUIBPlayScaleAnimation", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FFFFIF)V",
                       viewId, itemId, animationName, fromScaleX, fromScaleY, toScaleX, toScaleY, option, duration);
}

void NUIBPlayTranslateAnimation(const std::string& viewId, const std::string& itemId, const std::string& animationName,
                                int fromX, int fromY, int toX, int toY, int option, float duration) {
    // Positions travel as ints where the scale call sends floats, hence IIIII, four coordinates
    // and option, before the F of duration.
    kNativeUIJava.Call("NUIBPlayTranslateAnimation", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIIIIF)V",
                       viewId, itemId, animationName, fromX, fromY, toX, toY, option, duration);
}

void NUIBBringNativeViewToFront(const std::string& viewId) {
    kNativeUIJava.Call("NUIBBringNativeViewToFront", "(Ljava/lang/String;)V", viewId);
}

void NUIBUnloadView(const std::string& viewId) {
    kNativeUIJava.Call("NUIBUnloadView", "(Ljava/lang/String;)V", viewId);
}

void NUIBSetFontColor(const std::string& itemId, const std::string& viewId, NativeColor color) {
    kNativeUIJava.Call("NUIBSetFontColor", "(Ljava/lang/String;Ljava/lang/String;IIII)V", itemId, viewId, color.r,
                       color.g, color.b, color.a);
}

void NUIBSetFontShadowColor(const std::string& itemId, const std::string& viewId, NativeColor color, float radius) {
    // The shadow, inner shadow and view colour calls share one descriptor, so the Java method's
    // name is all that tells them apart.
    kNativeUIJava.Call("NUIBSetFontShadowColor", "(Ljava/lang/String;Ljava/lang/String;IIIIF)V", itemId, viewId,
                       color.r, color.g, color.b, color.a, radius);
}

void NUIBSetFontInnerShadowColor(const std::string& itemId, const std::string& viewId, NativeColor color,
                                 float radius) {
    kNativeUIJava.Call("NUIBSetFontInnerShadowColor", "(Ljava/lang/String;Ljava/lang/String;IIIIF)V", itemId, viewId,
                       color.r, color.g, color.b, color.a, radius);
}

void NUIBSetViewColor(const std::string& itemId, const std::string& viewId, NativeColor color, float value) {
    kNativeUIJava.Call("NUIBSetViewColor", "(Ljava/lang/String;Ljava/lang/String;IIIIF)V", itemId, viewId, color.r,
                       color.g, color.b, color.a, value);
}

void NUIBShowWebGameHUD() { kNativeUIJava.Call("NUIBShowWebGameHUD", "()V"); }

void NUIBHideWebGameHUD() { kNativeUIJava.Call("NUIBHideWebGameHUD", "()V"); }

void nativeButtonClick(const std::string& itemId, const std::string& viewId) {
    // The bridge's handler runs before control returns to Java, with no queue between, which is
    // why the calling thread matters. In the log this call appears as nativeTriggerButtonClick,
    // not under its own name.
    engine::Log("nativeTriggerButtonClick %s %s", itemId.c_str(), viewId.c_str());
    TWNativeUIBridge::getInstance()->TriggerButtonClick(itemId, viewId);
}

void nativeAnimationCompleted(const std::string& animationName, const std::string& viewId) {
    engine::Log("nativeAnimationCompleted %s %s", animationName.c_str(), viewId.c_str());
    // Handled at once, like a click. The name and view id are the same pair, in the same order,
    // that NUIBPlayAnimation takes.
    TWNativeUIBridge::getInstance()->TriggerAnimationCompleted(animationName, viewId);
}

} // namespace tarnwick

extern "C" {

// Java binds its native method to this symbol by name: package, class and method joined by
// underscores. The jclass parameter means the method is static in Java. The jstrings are valid
// only during this call, so they are converted before anything else uses them.
JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_NativeUIController_nativeButtonClick(JNIEnv* env, jclass,
                                                                                        jstring itemId,
                                                                                        jstring viewId) {
    tarnwick::nativeButtonClick(engine::jni::ToString(env, itemId), engine::jni::ToString(env, viewId));
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_NativeUIController_nativeAnimationCompleted(JNIEnv* env, jclass,
                                                                                               jstring animationName,
                                                                                               jstring viewId) {
    tarnwick::nativeAnimationCompleted(engine::jni::ToString(env, animationName), engine::jni::ToString(env, viewId));
}

} // extern "C"
