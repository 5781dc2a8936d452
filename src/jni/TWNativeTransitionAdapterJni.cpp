/*
 * Drives a native transition view through a Java class and turns that class's two completion calls
 * into notifications. Outgoing functions make one bridge call each and return no result. The end
 * of a transition comes back through an exported JNI function, which calls its namesake in the
 * namespace, which posts the notification. No state is kept here, so matching a completion to its
 * start is left to the observers.
 */
#include "jni/TWNativeTransitionAdapterJni.h"

#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/device/TWNativeTransitionAdapter.h"

namespace tarnwick {
namespace {

constexpr engine::java::JavaClass kNativeTransitionJava("com/velisto/vlsjavalib/TWNativeTransitionAdapter");

} // namespace

void ShowTransitionViewJni() { kNativeTransitionJava.Call("ShowTransitionView", "()V"); }

void HideTransitionViewJni() { kNativeTransitionJava.Call("HideTransitionView", "()V"); }

void AddTransitionViewToWindowJni(const std::string& viewClass) {
    kNativeTransitionJava.Call("AddTransitionViewToWindow", "(Ljava/lang/String;)V", viewClass);
}

// Returns when the Java call does and reports no completion itself; that is the job of
// nativeInTransitionCompleted.
void StartInTransitionJni() { kNativeTransitionJava.Call("StartInTransition", "()V"); }

void StartOutTransitionJni() { kNativeTransitionJava.Call("StartOutTransition", "()V"); }

void PushCustomViewToFrontJni() { kNativeTransitionJava.Call("PushCustomViewToFront", "()V"); }

void RemoveTransitionViewJni() { kNativeTransitionJava.Call("RemoveTransitionView", "()V"); }

void UpdateLoadingTipsTextJni(const std::string& text) {
    kNativeTransitionJava.Call("UpdateLoadingTipsText", "(Ljava/lang/String;)V", text);
}

// The name comes from the adapter class, so poster and observers share one definition and can't
// drift apart. No payload is sent.
void nativeInTransitionCompleted() { velisto::Post(TWNativeTransitionAdapter::TWNativeInTransitionCompleted()); }

void nativeOutTransitionCompleted() { velisto::Post(TWNativeTransitionAdapter::TWNativeOutTransitionCompleted()); }

} // namespace tarnwick

extern "C" {

// Java finds this function by its symbol, which spells out package, class and method, so renaming
// any of them breaks the link. The jclass parameter means that the Java method is static.
JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWNativeTransitionAdapter_nativeInTransitionCompleted(JNIEnv*,
                                                                                                         jclass) {
    tarnwick::nativeInTransitionCompleted();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWNativeTransitionAdapter_nativeOutTransitionCompleted(JNIEnv*,
                                                                                                          jclass) {
    tarnwick::nativeOutTransitionCompleted();
}

} // extern "C"
