/*
 * Starts the game the first time the renderer reports a surface, and on later reports rebuilds
 * what the GL context held. Whether the engine director already has a view tells the two cases
 * apart. The view's frame takes the new size in both cases, and the running application hears of
 * it last, after the graphics are restored.
 */
#include "jni/EngineRendererJni.h"

#include "core/GameApplication.h"
#include "engine/app/EngineDirector.h"
#include "engine/app/EngineView.h"
#include "engine/app/Events.h"
#include "engine/graphics/EngineShaderCache.h"
#include "engine/graphics/EngineTextureCache.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/Primitives.h"
#include "engine/java/JniBridge.h"

#include <jni.h>

namespace velisto {

namespace {

void StartApplication() {
    // It lives as long as the process.
    if (GameApplication* application = GameApplication::Create().release()) application->Run();
}

void RestoreGraphics(EngineSize size) {
    EngineDirector::Shared().ReshapeProjection(size);
    engine::gl::InvalidateState();
    EngineShaderCache::Shared().ReloadDefaultShaders();
    engine::primitives::Reset();
    EngineTextureCache::Shared().ReloadAll();
    // Posted after the shader and texture reloads, so that no listener runs ahead of those calls.
    engine::events::Post(engine::events::kComeToForeground);
    EngineDirector::Shared().SetGLDefaults();
}

} // namespace

void nativeInit(int width, int height) {
    const EngineSize size = {static_cast<float>(width), static_cast<float>(height)};
    EngineView::Shared().SetFrameSize(size.width, size.height);
    if (!EngineDirector::Shared().GetView()) return StartApplication();

    RestoreGraphics(size);
    // The cast gives null when there is no current application or it is of another type; the turn
    // is then not reported.
    if (auto* application = dynamic_cast<VLSGameApplication*>(EngineApplication::Current())) {
        application->onRotateCompleted(size.width, size.height);
    }
}

} // namespace velisto

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Java runs this while it loads the library, before it can call a native method here.
    engine::jni::SetJavaVM(vm);
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT void JNICALL Java_com_sunnycove_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                                      jint height) {
    velisto::nativeInit(width, height);
}
