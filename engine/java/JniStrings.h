#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// Conversions for exported `Java_...` functions. Texts are real UTF-8 on our side, not JNI's modified form.
namespace engine::jni {

/// "" for null.
std::string ToString(JNIEnv* env, jstring text);
/// Empty for null.
std::vector<std::string> ToStrings(JNIEnv* env, jobjectArray texts);

/// A new local reference.
jstring NewString(JNIEnv* env, const std::string& text);
jobjectArray NewStringArray(JNIEnv* env, const std::vector<std::string>& texts);

} // namespace engine::jni
