/*
 * Turns the loyalty mall web view's two page outcomes, loaded or failed, into notifications that
 * LoyaltyMallBaseWebViewScreen names. The exported functions only forward, and neither outcome
 * carries data, so the notification tells nothing of the address or the error.
 */
#include "jni/LoyaltyMallWebViewActivityJni.h"

#include "engine/java/JniStrings.h"
#include "features/loyalty/LoyaltyMallBaseWebViewScreen.h"
#include "foundation/VLSNotificationCenter.h"

namespace tarnwick {

void nativeWebviewLoadError() { velisto::Post(LoyaltyMallBaseWebViewScreen::kPageFailed); }

void nativeWebviewLoaded() { velisto::Post(LoyaltyMallBaseWebViewScreen::kPageLoaded); }

} // namespace tarnwick

extern "C" {

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_LoyaltyMallWebViewActivity_nativeWebviewLoadError(JNIEnv*, jclass) {
    tarnwick::nativeWebviewLoadError();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_LoyaltyMallWebViewActivity_nativeWebviewLoaded(JNIEnv*, jclass) {
    tarnwick::nativeWebviewLoaded();
}

} // extern "C"
