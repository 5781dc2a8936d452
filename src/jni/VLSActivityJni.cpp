/*
 * Receives the activity's home, back and native button events from Java. The two keys go straight
 * to the screen manager on the calling thread, while a button press becomes a notification that
 * carries the button's name.
 */
#include "jni/VLSActivityJni.h"

#include "display/screens/VLSScreenManager.h"
#include "engine/base/Log.h"
#include "engine/java/JniStrings.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"

namespace velisto::activity {

void HandleHomeButton() { VLSScreenManager::GetInstance()->HandleHomeButton(); }

// The answer doesn't depend on what the screen manager did with the key.
bool HandleBackButton() {
    engine::Log("back : nativeHandleBackButton");
    VLSScreenManager::GetInstance()->HandleBackButton();
    return true;
}

void ButtonHitCallback(const std::string& buttonName) {
    // Not autoreleased: nothing drains the pool of a Java thread.
    Post("kNativeAndroidButtonHit", MakeRef<VLSString>(buttonName)->setAsString());
}

} // namespace velisto::activity

extern "C" {

// The jobject parameter shows that this is an instance method in Java, not a static one.
JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_VLSActivity_nativeHandleHomeButton(JNIEnv*, jobject) {
    velisto::activity::HandleHomeButton();
}

JNIEXPORT jboolean JNICALL Java_com_velisto_vlsjavalib_VLSActivity_nativeHandleBackButton(JNIEnv*, jobject) {
    return velisto::activity::HandleBackButton();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_VLSActivity_nativeButtonHitCallback(JNIEnv* env, jobject,
                                                                                       jstring name) {
    // The Java text is converted to a std::string first, so nothing later depends on env or the
    // local reference.
    velisto::activity::ButtonHitCallback(engine::jni::ToString(env, name));
}
}
