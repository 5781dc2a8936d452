#include "engine/app/EngineDirector.h"

#include "engine/app/EngineView.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/MatrixStack.h"
#include "engine/scene/EngineScene.h"

#include <GLES2/gl2.h>

EngineDirector::EngineDirector() = default;

EngineDirector::~EngineDirector() = default;

EngineDirector& EngineDirector::Shared() {
    static auto* director = new EngineDirector;
    return *director;
}

void EngineDirector::SetView(EngineView* newView) {
    view = newView;
    if (!view) return;
    engine::gl::InvalidateState();
    ReshapeProjection(view->GetFrameSize());
    SetGLDefaults();
}

void EngineDirector::ReshapeProjection(EngineSize size) {
    windowSize = size;
    ApplyProjection();
}

// A discarded frame's viewport is empty: the engine's draws into it make no call of the driver's, and a shape that
// other code draws is clipped away before it is rasterised, whatever the game does with the scissor.
void EngineDirector::ApplyProjection() {
    const EngineSize viewport = discarding ? EngineSize{} : windowSize;
    engine::gl::SetViewport(0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    engine::matrix::SetProjection(engine::matrix::PixelProjection(windowSize.width, windowSize.height));
}

void EngineDirector::SetGLDefaults() {
    engine::gl::EnableAlphaBlending();
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
}

void EngineDirector::RunWithScene(Ref<EngineScene> scene) {
    nextScene = std::move(scene);
    sceneChangePending = true;
}

void EngineDirector::EnterNextScene() {
    sceneChangePending = false;
    runningScene = std::move(nextScene);
    if (runningScene) runningScene->OnEnter();
}

bool EngineDirector::RunFrame(EngineRasterisation rasterisation) {
    if (!animating) return false;

    discarding = rasterisation == EngineRasterisation::kDiscard;
    ApplyProjection();
    if (!discarding) glClear(GL_COLOR_BUFFER_BIT);
    engine::matrix::LoadIdentity();

    if (sceneChangePending) EnterNextScene();
    if (runningScene) {
        if (!paused) runningScene->update(static_cast<float>(animationInterval));
        runningScene->Visit();
    }

    // Nothing swaps a discarded frame, and a swap is what hands a frame's calls to the driver: it would otherwise keep
    // the calls of frame after frame, with their vertices, until a limit of its own, tens of megabytes later.
    if (discarding) glFlush();
    discarding = false;
    ApplyProjection();
    engine::AutoreleasePool::Drain();
    return true;
}
