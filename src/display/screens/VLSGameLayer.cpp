/*
 * Each `Draw` does the frame's update work, then draws the screen manager under a translation and
 * scale that turn design units into frame pixels. Touches go the opposite way: `Deliver` takes the
 * same offsets and scale off again and hands whole design units to the screen manager.
 * `touchArray` holds the fingers that are down and decides between single touches and a pinch.
 * Offsets and scale live in `EngineUtils`; `OnEnter` has them worked out before it runs the launch
 * function.
 */
#include "display/screens/VLSGameLayer.h"

#include "display/EngineUtils.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/tween/Tweener.h"
#include "display/tween/VLSTweener.h"
#include "engine/app/EngineDirector.h"
#include "engine/base/Clock.h"
#include "engine/graphics/EngineRenderTarget.h"
#include "engine/graphics/EngineTextureCache.h"
#include "engine/graphics/MatrixStack.h"
#include "foundation/Hooks.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSTimer.h"

#include <algorithm>
#include <cmath>

namespace velisto {
namespace {

/// How far two fingers move apart, in pixels, to add 1 to the zoom factor.
constexpr float kPixelsPerZoomUnit = 400;

// Taken back by the next `Draw`, so several requests before one frame give a single picture.
bool screenshotRequested = false;

// The view counts y from the top, the design from the bottom, hence the flip. In a frame 640 high
// with offsets (20, 0) and a scale of 2, a touch at (120, 100) arrives as ((120 - 20) / 2, (640 -
// 100) / 2) = (50, 270). Fractions are cut towards zero.
void Deliver(const EngineTouch& touch, void (VLSScreenManager::*handler)(int, int)) {
    const EngineUtils& settings = *EngineUtils::GetInstance();
    const EnginePoint view = touch.GetLocationInView();
    const float x = (view.x - settings.getscreenWidthOffset()) / settings.getResolutionHandler();
    const float y =
        (settings.frameHeight - view.y - settings.getscreenHeightOffset()) / settings.getResolutionHandler();
    (VLSScreenManager::GetInstance()->*handler)(static_cast<int>(x), static_cast<int>(y));
}

} // namespace

VLSGameLayer::VLSGameLayer(VLSGameLayerUpdateDelagate* delegate) : updateDelegate(delegate) {
    EngineLayer::Init();
    SetKeypadEnabled(true);
}

void VLSGameLayer::OnEnter() {
    Observe(kResetShader, this, &VLSGameLayer::ResetShader);
    Observe(kClearTouchArray, this, &VLSGameLayer::ClearTouchArray);
    EngineLayer::OnEnter();
    EngineTextureCache::Shared().LogContents();
    SetTouchEnabled(true);
    ResizeEngine();
    EngineUtils::GetInstance()->Launch();
}

void VLSGameLayer::Draw() {
    UpdateFrame();

    Ref<EngineRenderTarget> screenshot;
    // Read after the update, so a request made there is met in this same frame. The exchange
    // clears the flag before drawing, so one made while drawing is kept for the next frame.
    if (std::exchange(screenshotRequested, false)) {
        const EngineSize window = EngineDirector::Shared().GetWindowSize();
        screenshot = EngineRenderTarget::Create(static_cast<int>(window.width), static_cast<int>(window.height));
    }
    if (screenshot) screenshot->Begin();
    DrawFrame();
    if (screenshot) {
        screenshot->End();
        screenshot->SaveToFile("screenshot-hd.jpg", EngineImageFormat::kJpeg);
    }
}

void VLSGameLayer::UpdateFrame() {
    if (updateDelegate) updateDelegate->OnUpdate();
    if (getShouldResetShader()) {
        setShouldResetShader(false);
        ResetShader();
    }
    VLSTimer::UpdateTimer();
    VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    Tweener::UpdateTweens();
    VLSTweener::UpdateTweens();
    // Screens come last, and so see what this frame's timers, notifications and tweens have
    // changed.
    VLSScreenManager::GetInstance()->Update(getAbsoluteTime());
}

void VLSGameLayer::DrawFrame() {
    const EngineUtils& settings = *EngineUtils::GetInstance();
    const engine::matrix::Scope scope;
    // The offset is in frame pixels and must stay outside the scale, to match the order in which
    // `Deliver` undoes the two.
    engine::matrix::Translate(settings.getscreenWidthOffset(), settings.getscreenHeightOffset(), 0);
    engine::matrix::Scale(settings.getResolutionHandler(), settings.getResolutionHandler(), 1);
    settings.screenManager->Draw();
    if (GetHooks().hudPostDraw) GetHooks().hudPostDraw();
}

std::int64_t VLSGameLayer::getAbsoluteTime() { return engine::Clock::Milliseconds(); }

void VLSGameLayer::CaptureScreen() { screenshotRequested = true; }

void VLSGameLayer::ResetShader() { VLSTextureCache::ResetShader(); }

void VLSGameLayer::OnBackKey() { VLSScreenManager::GetInstance()->HandleBackButton(); }

void VLSGameLayer::OnTouchesBegan(const EngineTouchSet& touches) {
    touchArray.insert(touchArray.end(), touches.begin(), touches.end());
    if (touchArray.size() >= 2) {
        // The finger that makes it two is not delivered as a touch. Measuring now gives the first
        // move a distance to compare with; without it the zoom would jump.
        MeasurePinch();
        return;
    }
    for (const EngineTouch* touch : touches) Deliver(*touch, &VLSScreenManager::HandleTouchAtX);
}

// A pinch that widens from 200 to 240 pixels adds 40 / 400 = 0.1, so a zoom of 1 becomes 1.1. The
// old distance has to be read before `MeasurePinch` overwrites it.
void VLSGameLayer::OnTouchesMoved(const EngineTouchSet& touches) {
    if (!IsPinch(touches)) {
        for (const EngineTouch* touch : touches) Deliver(*touch, &VLSScreenManager::HandleTouchMoveAtX);
        return;
    }
    const float previousDistance = pinchDistance;
    MeasurePinch();
    const float zoomStep = (pinchDistance - previousDistance) / kPixelsPerZoomUnit;
    const float zoom = EngineUtils::GetInstance()->getScreenZoomFactor() + zoomStep;
    VLSScreenManager::GetInstance()->HandlePinchZoom(zoom, pinchCentre, 1);
}

void VLSGameLayer::OnTouchesEnded(const EngineTouchSet& touches) {
    for (const Ref<EngineTouch>& touch : touches) {
        Deliver(*touch, &VLSScreenManager::HandleTouchEndAtX);
        std::erase(touchArray, touch);
    }
}

// After `ClearTouchArray` the fingers still down are no longer known here, so their moves go out
// as single touches.
bool VLSGameLayer::IsPinch(const EngineTouchSet& touches) const {
    return touchArray.size() >= 2 && std::all_of(touches.begin(), touches.end(), [this](const EngineTouch* touch) {
               return std::find(touchArray.begin(), touchArray.end(), touch) != touchArray.end();
           });
}

// Needs two entries in `touchArray`, which both callers check. The centre stays in frame pixels,
// with y counted from the bottom; offsets and scale are not taken off.
void VLSGameLayer::MeasurePinch() {
    const EnginePoint first = touchArray[0]->GetLocationInView();
    const EnginePoint second = touchArray[1]->GetLocationInView();
    const EnginePoint middle = (first + second) * 0.5f;
    pinchCentre = {middle.x, EngineUtils::GetInstance()->frameHeight - middle.y};
    pinchDistance = std::hypot(first.x - second.x, first.y - second.y);
}

} // namespace velisto
