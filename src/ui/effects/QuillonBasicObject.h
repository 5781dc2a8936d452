#pragma once

#include "display/sprites/VLSBasicObject.h"
#include "engine/base/Callback.h"
#include "engine/base/EngineString.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace QuillonCasino {

/// A sprite that animates itself, one step per draw: it can zoom, swing, fade and blink, all at the same time.
/// Only the zoom goes on while it is invisible.
class QuillonBasicObject : public velisto::VLSBasicObject {
public:
    void Draw() override;
    void NextFrame() override;

    void FadeIn(int steps, Callback onFaded = {}, EngineString* argument = nullptr);
    void FadeInFromCurrentAlpha(int steps, Callback onFaded = {}, EngineString* argument = nullptr);
    /// Ends with the sprite invisible. Does nothing, and never calls back, when it is invisible already.
    void FadeOut(int steps, Callback onFaded = {}, EngineString* argument = nullptr);
    /// Turn a fade around, over the steps that it has left.
    void StartFadingIn() { StartFading(true); }
    void StartFadingOut() { StartFading(false); }
    void ResumeFading() { fade.running = true; }
    void PauseFading() { fade.running = false; }
    bool IsDoingFading() const { return fade.running; }

    void SetAlphaToggleAtSpeed(float speed, float minimumAlpha, float maximumAlpha);
    void StopAlphaToggle() { toggle.running = false; }

    /// Swings around the present centre; the speed is in degrees of a sine wave per draw.
    void SetTranstionAtSpeeed(float speed, float xOffset, float yOffset);
    void StopTranstion() { swing.running = false; }

    void ZoomIn(float speed, float fromScale, float toScale);
    void ZoomOut(float speed, float fromScale, float toScale);
    /// Pulses `repeats` + 1 times, or for ever.
    void ZoomInOut(float speed, int repeats, float lowScale, float highScale, bool startAtLow);
    void StopZooming() { zoom.mode = ZoomMode::None; }
    bool IsZooming() const { return zoom.mode != ZoomMode::None; }

    void SetCallBackOnZoomComplete(Callback callback, EngineString* argument = nullptr);
    /// For a sprite animation that does not loop for ever.
    void SetCallBackOnAnimationComplete(Callback callback, EngineString* argument = nullptr);

    EngineString* getFadeCallBackObject() const { return fadeEnd.argument; }
    void setFadeCallBackObject(EngineString* argument) { fadeEnd.argument = argument; }
    EngineString* getAnimationCallBackObject() const { return animationEnd.argument; }
    void setAnimationCallBackObject(EngineString* argument) { animationEnd.argument = argument; }
    EngineString* getZoomCallBackObject() const { return zoomEnd.argument; }
    void setZoomCallBackObject(EngineString* argument) { zoomEnd.argument = argument; }
    bool getTranslate() const { return swing.running; }
    void setTranslate(bool swinging) { swing.running = swinging; }
    float getSpeedOfTransition() const { return swing.speed; }
    void setSpeedOfTransition(float speed) { swing.speed = speed; }
    float getxOffsetMove() const { return swing.amplitude.x; }
    void setxOffsetMove(float points) { swing.amplitude.x = points; }
    float getyOffsetMove() const { return swing.amplitude.y; }
    void setyOffsetMove(float points) { swing.amplitude.y = points; }
    float getAngleForMove() const { return swing.angle; }
    void setAngleForMove(float degrees) { swing.angle = degrees; }
    EnginePoint getMeanPosition() const { return swing.mean; }
    void setMeanPosition(EnginePoint position) { swing.mean = position; }
    bool getClippingEnabledBo() const { return clippingEnabled; }
    void setClippingEnabledBo(bool enabled) { clippingEnabled = enabled; }
    EngineRect getClippingRect() const { return clippingRect; }
    void setClippingRect(const EngineRect& rect) { clippingRect = rect; }
    EngineString* getInstanceName() const { return instanceName; }
    void setInstanceName(EngineString* newName) { instanceName = newName; }

private:
    enum class ZoomMode { None, In, Out, Pulse };

    struct Completion {
        Callback callback;
        Ref<EngineString> argument;

        void Notify() const { callback(Ref(argument)); }
    };

    struct Fade {
        bool running = false;
        bool fadingIn = false;
        int stepsLeft = 0;
        float step = 0;
    };

    struct AlphaToggle {
        bool running = false;
        float speed = 0;
        float minimum = 0;
        float maximum = 0;
    };

    struct Swing {
        bool running = false;
        float speed = 0;
        float angle = 0;
        EnginePoint amplitude;
        EnginePoint mean;

        EnginePoint Displacement() const;
    };

    struct Zoom {
        ZoomMode mode = ZoomMode::None;
        float speed = 0.2f;
        float from = 0;
        float to = 1;
        int repeats = kLoopForever;
    };

    void BeginFade(bool fadingIn, int steps, Completion completion);
    void StartFading(bool fadingIn);
    void DoFading();
    void DoAlphaToggle();
    void DoTranstion();
    void DoZooming();
    void DoPulsing();
    void EndZoomAt(float scale);
    EngineRect ClippingRectOnScreen() const;

    Fade fade;
    AlphaToggle toggle;
    Swing swing;
    Zoom zoom;
    Completion fadeEnd;
    Completion animationEnd;
    Completion zoomEnd;
    bool clippingEnabled = false;
    EngineRect clippingRect;
    Ref<EngineString> instanceName;
};

} // namespace QuillonCasino

namespace sunnyCove {

/// The effect sprite, under the app layer's name.
using SunnyBasicObject = QuillonCasino::QuillonBasicObject;

} // namespace sunnyCove
