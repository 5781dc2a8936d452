/*
 * Passes attribution calls to the Java class TWAdjustManager and turns its two callbacks into
 * notifications. The callbacks post a name without a payload, so a listener that wants the new
 * values has to ask for them with TWGetAtributionParameterJni.
 */
#include "jni/TWAdjustManagerJni.h"

#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/analytics/TWAdjustAdapter.h"

namespace tarnwick {
namespace {

constexpr engine::java::JavaClass kAdjustJava("com/velisto/vlsjavalib/TWAdjustManager");

} // namespace

void TWAdjustStartSessionJni(const std::string& appToken, int mode, int secretId, int info1, int info2, int info3,
                             int info4) {
    // The six values after the token are all ints, so one out of order still compiles and reaches
    // Java in the wrong place.
    kAdjustJava.Call("StartSession", "(Ljava/lang/String;IIIIII)V", appToken, mode, secretId, info1, info2, info3,
                     info4);
}

void TWTrackEventJni(const std::string& eventToken) {
    kAdjustJava.Call("TrackEvent", "(Ljava/lang/String;)V", eventToken);
}

void TWTrackRevenueWithEventJni(float revenue, const std::string& transactionId, const std::string& eventToken) {
    kAdjustJava.Call("TrackRevenueWithEvent", "(FLjava/lang/String;Ljava/lang/String;)V", revenue, transactionId,
                     eventToken);
}

std::string TWGetAtributionParameterJni(int parameter) {
    // The spelling Atribution is part of the name JNI looks up, so it can change only together
    // with the Java method.
    return kAdjustJava.Call<std::string>("GetAtributionParameter", "(I)Ljava/lang/String;", parameter);
}

void nativeAttributionChangedCallback() { velisto::Post(TWAdjustAdapter::kAttributionChanged); }

void nativeAttributionUpdateCallback() { velisto::Post(TWAdjustAdapter::kAttributionUpdated); }

} // namespace tarnwick

extern "C" {

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWAdjustManager_nativeAttributionChangedCallback(JNIEnv*, jclass) {
    tarnwick::nativeAttributionChangedCallback();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWAdjustManager_nativeAttributionUpdateCallback(JNIEnv*, jclass) {
    tarnwick::nativeAttributionUpdateCallback();
}

} // extern "C"
