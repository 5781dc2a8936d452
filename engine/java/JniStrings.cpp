/*
 * Copies texts between Java strings and UTF-8 by way of UTF-16 units, since JNI's own UTF
 * functions encode characters beyond U+FFFF and the null character differently. Results own their
 * data or are new local references, and a failed creation returns null with Java's exception still
 * pending for the caller.
 */
#include "engine/java/JniStrings.h"

#include "engine/text/Unicode.h"

namespace engine::jni {

std::string ToString(JNIEnv* env, jstring text) {
    if (!text) return "";
    const jsize length = env->GetStringLength(text);
    // The length counts UTF-16 units, not characters: U+1F600 takes two.
    std::u16string units(length, u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return unicode::Utf16ToUtf8(units);
}

std::vector<std::string> ToStrings(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> strings;
    const jsize count = texts ? env->GetArrayLength(texts) : 0;
    for (jsize index = 0; index < count; ++index) {
        jobject text = env->GetObjectArrayElement(texts, index);
        strings.push_back(ToString(env, static_cast<jstring>(text)));
        // Freed each round, so a long array does not pile up local references. A null element has
        // become "" and keeps its place.
        env->DeleteLocalRef(text);
    }
    return strings;
}

jstring NewString(JNIEnv* env, const std::string& text) {
    const std::u16string units = unicode::Utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

jobjectArray NewStringArray(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    const auto count = static_cast<jsize>(texts.size());
    jobjectArray array = env->NewObjectArray(count, stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    // A failed allocation skips the loop and is returned as null.
    for (jsize index = 0; array && index < count; ++index) {
        jstring text = NewString(env, texts[index]);
        if (!text) return nullptr;
        env->SetObjectArrayElement(array, index, text);
        env->DeleteLocalRef(text);
    }
    return array;
}

} // namespace engine::jni
