#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class EngineScene;
class EngineView;

/// Whether a frame's draw calls reach the pixels. A discarded frame runs all its logic and costs almost nothing.
enum class EngineRasterisation { kDraw, kDiscard };

/// Runs the scene: owns the projection and draws one frame each time the platform asks for one.
class EngineDirector {
public:
    static EngineDirector& Shared();

    /// Also takes the window size from the view and sets the GL defaults.
    void SetView(EngineView* newView);
    /// Null before the first start.
    EngineView* GetView() const { return view; }

    /// In pixels; the content scale is always 1.
    EngineSize GetWindowSize() const { return windowSize; }
    /// Makes `size` the window size. The projection is in pixels with the origin at the bottom left.
    void ReshapeProjection(EngineSize size);
    /// Premultiplied-alpha blending, no depth test, a black background.
    void SetGLDefaults();

    void SetAnimationInterval(double seconds) { animationInterval = seconds; }
    double GetAnimationInterval() const { return animationInterval; }

    /// The scene is entered at the start of the next frame. Null ends the running scene there.
    void RunWithScene(Ref<EngineScene> scene);
    EngineScene* GetRunningScene() const { return runningScene.Get(); }

    /// A stopped director runs no frames at all.
    void StopAnimation() { animating = false; }
    void StartAnimation() { animating = true; }
    bool IsAnimating() const { return animating; }

    /// A paused director holds back the nodes' `update` but keeps drawing, so a loop that lives in `Draw` goes on.
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPaused() const { return paused; }

    void SetTouchDispatchEnabled(bool enabled) { touchDispatchEnabled = enabled; }
    bool IsTouchDispatchEnabled() const { return touchDispatchEnabled; }

    /// Runs one frame and drains the autorelease pool. False when stopped.
    bool RunFrame(EngineRasterisation rasterisation = EngineRasterisation::kDraw);

private:
    EngineDirector();
    ~EngineDirector();

    void EnterNextScene();
    void ApplyProjection();

    EngineView* view = nullptr;
    EngineSize windowSize;
    double animationInterval = 1.0 / 60;
    Ref<EngineScene> runningScene;
    Ref<EngineScene> nextScene;
    bool sceneChangePending = false;
    bool animating = true;
    bool paused = false;
    bool discarding = false;
    bool touchDispatchEnabled = true;
};
