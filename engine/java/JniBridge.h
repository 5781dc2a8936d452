#pragma once

#include <jni.h>

namespace engine::jni {

/// Sends every call of the Java bridge to this virtual machine from now on. Call it from `JNI_OnLoad`: that is
/// where the app's class loader can be found, which threads started from native code need.
void SetJavaVM(JavaVM* vm);

} // namespace engine::jni
