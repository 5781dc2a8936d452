// The native methods of the engine's Java renderer, which calls them all on the GL thread.

#include "engine/app/Renderer.h"
#include "engine/audio/EngineAudio.h"
#include "engine/files/Files.h"
#include "engine/java/JniStrings.h"

#include <algorithm>

namespace {

namespace renderer = engine::renderer;

// Joins three parallel arrays by index and cuts them to the shortest: two ids and two xs with one
// y give one finger. A null array gives none, since JNI must not be asked for its length.
std::vector<renderer::Finger> ToFingers(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (!ids || !xs || !ys) return {};
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<renderer::Finger> fingers(count);
    for (jsize index = 0; index < count; ++index) {
        // One element at a time, because a `Finger` holds its id, x and y side by side while Java
        // keeps each in an array of its own. Region calls copy, so nothing has to be released.
        env->GetIntArrayRegion(ids, index, 1, &fingers[index].id);
        env->GetFloatArrayRegion(xs, index, 1, &fingers[index].x);
        env->GetFloatArrayRegion(ys, index, 1, &fingers[index].y);
    }
    return fingers;
}

} // namespace

// Builds the exported name by which Java finds a native method: its package, class and method
// joined by underscores. `extern "C"` keeps that name unmangled. Renaming the Java class, its
// package or a method without changing this breaks the link when Java first calls the method.
#define RENDERER_METHOD(Result, name)                                                                                  \
    extern "C" JNIEXPORT Result JNICALL Java_com_sunnycove_engine_EngineRenderer_##name

// The result tells of the package path alone; setting the writable folder reports nothing back. A
// null path arrives as "".
RENDERER_METHOD(jboolean, nativeSetPaths)(JNIEnv* env, jclass, jstring package, jstring writableFolder) {
    engine::files::SetWritableFolder(engine::jni::ToString(env, writableFolder));
    return engine::files::SetPackagePath(engine::jni::ToString(env, package));
}

RENDERER_METHOD(jboolean, nativeOpenSoundDevice)(JNIEnv*, jclass) { return EngineAudio::Shared().OpenDevice(); }

RENDERER_METHOD(jboolean, nativeRender)(JNIEnv*, jclass) { return renderer::RenderFrame(); }

// The arrays run in parallel, one entry per finger. The four touch methods share `ToFingers`, so
// mismatched lengths are treated alike in each.
RENDERER_METHOD(void, nativeTouchesBegan)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    renderer::TouchesBegan(ToFingers(env, ids, xs, ys));
}

RENDERER_METHOD(void, nativeTouchesMoved)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    renderer::TouchesMoved(ToFingers(env, ids, xs, ys));
}

RENDERER_METHOD(void, nativeTouchesEnded)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    renderer::TouchesEnded(ToFingers(env, ids, xs, ys));
}

RENDERER_METHOD(void, nativeTouchesCancelled)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    renderer::TouchesCancelled(ToFingers(env, ids, xs, ys));
}

RENDERER_METHOD(void, nativeBackKey)(JNIEnv*, jclass) { renderer::BackKey(); }

// A null text arrives as "".
RENDERER_METHOD(void, nativeInsertText)(JNIEnv* env, jclass, jstring text) {
    renderer::InsertText(engine::jni::ToString(env, text));
}

RENDERER_METHOD(void, nativeDeleteBackward)(JNIEnv*, jclass) { renderer::DeleteBackward(); }

// The local reference needs no freeing here, as it is handed to Java on return. If the string
// cannot be made, null goes back and the pending exception is thrown in Java.
RENDERER_METHOD(jstring, nativeGetContentText)(JNIEnv* env, jclass) {
    return engine::jni::NewString(env, renderer::GetContentText());
}

RENDERER_METHOD(jboolean, nativeIsKeyboardVisible)(JNIEnv*, jclass) { return renderer::IsKeyboardVisible(); }

// Java reports only that the keyboard is there, without its place or size.
RENDERER_METHOD(void, nativeKeyboardShown)(JNIEnv*, jclass) { renderer::KeyboardShown(); }

RENDERER_METHOD(void, nativeKeyboardHidden)(JNIEnv*, jclass) { renderer::KeyboardHidden(); }

// On the same thread as `nativeRender`, so it falls between two frames and not inside one.
RENDERER_METHOD(void, nativeOnPause)(JNIEnv*, jclass) { renderer::EnterBackground(); }

RENDERER_METHOD(void, nativeOnResume)(JNIEnv*, jclass) { renderer::EnterForeground(); }
