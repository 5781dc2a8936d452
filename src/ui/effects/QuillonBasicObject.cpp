/*
 * Moves a sprite's scale, centre and alpha on by one step per draw and then draws it, clipped if
 * asked. Zoom, swing, fade and alpha toggle keep separate state, so they can overlap, but fade and
 * toggle both write the alpha. The public calls just fill in that state; the Do... methods, run
 * from Draw, carry it forward. Fades and zooms report their end from within Draw, a finished
 * sprite animation from NextFrame.
 */
#include "ui/effects/QuillonBasicObject.h"

#include "display/EngineUtils.h"
#include "ui/widgets/ScreenArea.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace QuillonCasino {

namespace {

constexpr float kSwingLimit = 90;

} // namespace

void QuillonBasicObject::Draw() {
    // A completion callback may drop the sprite.
    const Ref<QuillonBasicObject> keepAlive = this;
    // Visibility is asked again before each later step, so a zoom callback that hides the sprite
    // also holds back the other steps of this draw.
    if (IsZooming()) DoZooming();
    if (swing.running && IsVisible()) DoTranstion();
    if (fade.running && IsVisible()) DoFading();
    if (toggle.running && IsVisible()) DoAlphaToggle();

    std::optional<velisto::ScopedClip> clip;
    if (clippingEnabled) clip.emplace(ClippingRectOnScreen());
    VLSBasicObject::Draw();
}

EngineRect QuillonBasicObject::ClippingRectOnScreen() const {
    EngineRect rect = clippingRect;
    // Layer 0 ignores the camera, and leaving here also avoids a division by zero below. On layer
    // 2 a camera x of 100 moves the clip 50 to the left.
    if (objectLayer == 0) return rect;
    const velisto::EngineUtils* settings = velisto::EngineUtils::GetInstance();
    rect.origin = rect.origin - EnginePoint{settings->getCameraX() / objectLayer, settings->getCameraY() / objectLayer};
    if (swing.running) rect.origin = rect.origin + swing.Displacement();
    return rect;
}

void QuillonBasicObject::NextFrame() {
    // Read before the base class advances, because the end shows only as a change from animated to
    // not animated.
    const bool wasAnimating = IsAnimated();
    VLSBasicObject::NextFrame();
    if (wasAnimating && !IsAnimated() && animationLoopCount != kLoopForever) animationEnd.Notify();
}

void QuillonBasicObject::SetCallBackOnZoomComplete(Callback callback, EngineString* argument) {
    zoomEnd = {std::move(callback), argument};
}

void QuillonBasicObject::SetCallBackOnAnimationComplete(Callback callback, EngineString* argument) {
    animationEnd = {std::move(callback), argument};
}

void QuillonBasicObject::FadeIn(int steps, Callback onFaded, EngineString* argument) {
    SetAlpha(0);
    FadeInFromCurrentAlpha(steps, std::move(onFaded), argument);
}

void QuillonBasicObject::FadeInFromCurrentAlpha(int steps, Callback onFaded, EngineString* argument) {
    BeginFade(true, steps, {std::move(onFaded), argument});
}

void QuillonBasicObject::FadeOut(int steps, Callback onFaded, EngineString* argument) {
    if (IsVisible()) BeginFade(false, steps, {std::move(onFaded), argument});
}

void QuillonBasicObject::BeginFade(bool fadingIn, int steps, Completion completion) {
    fadeEnd = std::move(completion);
    fade.stepsLeft = steps;
    StartFading(fadingIn);
    // A step of 0 means there is no distance to cover or no steps were given. Dropping the
    // remaining steps lets the next DoFading finish at once instead of idling through them.
    if (fade.step == 0) fade.stepsLeft = 0;
}

void QuillonBasicObject::StartFading(bool fadingIn) {
    fade.running = true;
    fade.fadingIn = fadingIn;
    const float distance = fadingIn ? 1 - GetAlpha() : GetAlpha();
    // The distance is measured from the present alpha, so a fade can turn around without a jump.
    // Fading out from 1 over 10 steps leaves alpha 0.7 and 7 steps after three draws; turned
    // around, it climbs 0.3 / 7 per draw.
    fade.step = fade.stepsLeft >= 1 ? distance / static_cast<float>(fade.stepsLeft) : 0;
}

void QuillonBasicObject::DoFading() {
    if (fade.stepsLeft >= 1) {
        SetAlpha(GetAlpha() + (fade.fadingIn ? fade.step : -fade.step));
        --fade.stepsLeft;
    }
    if (fade.stepsLeft > 0) return;

    // Cleared before the callback, so that a fade begun there is not stopped here. The exact end
    // value replaces whatever rounding the steps have left.
    fade.running = false;
    SetAlpha(fade.fadingIn ? 1 : 0);
    if (!fade.fadingIn) SetVisible(false);
    fadeEnd.Notify();
}

void QuillonBasicObject::SetAlphaToggleAtSpeed(float speed, float minimumAlpha, float maximumAlpha) {
    toggle = {true, speed, minimumAlpha, maximumAlpha};
}

void QuillonBasicObject::DoAlphaToggle() {
    float level = GetAlpha();
    // A positive speed lowers the alpha. With bounds 0.25 and 0.75 and speed 0.25, it goes 0.75,
    // 0.5, 0.25, 0; the next draw finds 0 too low, turns round and shows 0.25 + 0.25 = 0.5.
    if (level > toggle.maximum || level < toggle.minimum) {
        toggle.speed = -toggle.speed;
        level = level > toggle.maximum ? toggle.maximum : toggle.minimum;
    }
    VLSBasicObject::SetAlpha(level - toggle.speed);
}

void QuillonBasicObject::SetTranstionAtSpeeed(float speed, float xOffset, float yOffset) {
    swing = {true, speed, 0, {xOffset, yOffset}, {GetCenterX(), GetCenterY()}};
}

EnginePoint QuillonBasicObject::Swing::Displacement() const {
    return amplitude * static_cast<float>(std::sin(angle * std::numbers::pi / 180));
}

void QuillonBasicObject::DoTranstion() {
    // The angle runs back and forth between -90 and 90 degrees. At speed 30 and amplitude 10 the
    // offsets are 5, 8.7, 10, then 8.7 again after the turn.
    if (std::abs(swing.angle) >= kSwingLimit) {
        swing.angle = std::copysign(kSwingLimit, swing.angle);
        swing.speed = -swing.speed;
    }
    swing.angle += swing.speed;

    const EnginePoint center = swing.mean + swing.Displacement();
    // An axis without amplitude is not written, so its centre can still be moved from outside
    // during a swing.
    if (swing.amplitude.x != 0) SetCenterX(center.x);
    if (swing.amplitude.y != 0) SetCenterY(center.y);
}

void QuillonBasicObject::ZoomIn(float speed, float fromScale, float toScale) {
    zoom = {ZoomMode::In, speed, fromScale, toScale, 0};
    SetScaleFromCenter(fromScale);
}

void QuillonBasicObject::ZoomOut(float speed, float fromScale, float toScale) {
    zoom = {ZoomMode::Out, speed, fromScale, toScale, 0};
    SetScaleFromCenter(fromScale);
}

void QuillonBasicObject::ZoomInOut(float speed, int repeats, float lowScale, float highScale, bool startAtLow) {
    zoom = {ZoomMode::Pulse, speed, lowScale, highScale, repeats};
    if (startAtLow) SetScaleFromCenter(lowScale);
}

void QuillonBasicObject::DoZooming() {
    SetScaleFromCenter(GetScale() + (zoom.mode == ZoomMode::Out ? -zoom.speed : zoom.speed));
    if (zoom.mode == ZoomMode::Pulse) {
        DoPulsing();
    } else if (zoom.mode == ZoomMode::In ? GetScale() >= zoom.to : GetScale() <= zoom.to) {
        EndZoomAt(zoom.to);
    }
}

void QuillonBasicObject::DoPulsing() {
    // The sign of the speed holds the direction, and overshoot is cut back to the bound. Repeats
    // are counted at the low end: with 1, the first return lowers it to 0 and the second ends the
    // zoom. A negative count is never lowered, so the pulse goes on.
    if (zoom.speed > 0 && GetScale() >= zoom.to) {
        SetScaleFromCenter(zoom.to);
        zoom.speed = -zoom.speed;
    } else if (zoom.speed < 0 && GetScale() <= zoom.from) {
        SetScaleFromCenter(zoom.from);
        zoom.speed = -zoom.speed;
        if (zoom.repeats == 0) {
            EndZoomAt(zoom.from);
        } else if (zoom.repeats > 0) {
            --zoom.repeats;
        }
    }
}

void QuillonBasicObject::EndZoomAt(float scale) {
    SetScaleFromCenter(scale);
    // Stopping comes before the callback, which may start the next zoom.
    StopZooming();
    zoomEnd.Notify();
}

} // namespace QuillonCasino
