/*
 * Gives screens their default behaviour: a camera moved by drags and pinches, conversion between
 * screen and world, objects made from layout entries, and access to the audio engine. Camera and
 * zoom are kept in the shared `Device()`, so all screens move the same one, while the enabling
 * flags and the last touch belong to each screen. Drags and pinches change the camera first and
 * then clamp it. A subclass that overrides the move or end handler has to call the base version to
 * keep scrolling working.
 */
#include "display/screens/VLSGameScreen.h"

#include "display/DeviceAccess.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/sprites/VLSBasicObject.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Log.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"

namespace velisto {
namespace {

/// A drag moves the camera only after this many moves, so that a shaky tap does not.
constexpr int kMovesBeforeScrolling = 2;
constexpr float kZoomFollowDivisor = 20;

// Comes to zoom * world - screen, the camera position at which the world's far edge meets the
// screen's. With a world of 2000, a screen of 500 and a zoom of 1.5 it is (1.5 - 0.25) * 2000 =
// 2500. A world size of 0 would divide by zero, so it gives the limit 0 and holds the camera
// there.
float CameraLimit(int screenExtent, float worldExtent) {
    return worldExtent == 0 ? 0 : (Device().getScreenZoomFactor() - screenExtent / worldExtent) * worldExtent;
}

// Calling through the member pointer still reaches a subclass's override.
void DeliverViewTouch(VLSGameScreen& screen, bool (VLSGameScreen::*handler)(int, int), EnginePoint viewPoint) {
    const EnginePoint point = VLSGameScreen::convertViewPointToOpenGL(viewPoint);
    (screen.*handler)(static_cast<int>(point.x), static_cast<int>(point.y));
}

} // namespace

// A subclass that wants zoom has to enable it after calling this. Scrolling keeps its setting.
void VLSGameScreen::LoadContent() { DisableZoom(); }

void VLSGameScreen::ScreenRevealed() { engine::Log("[VLSGameScreen] Screen Revealed ...."); }

void VLSGameScreen::Draw() { DisplayContainer::Draw(); }

void VLSGameScreen::RevealScreen() {
    VLSLoadingScreen::GetInstance()->RevealScreen();
    // Posted in the same call that starts the reveal; the end of the fade is told through
    // `ScreenRevealed`.
    Post("VLSGameScreen::RevealedScreen");
}

VLSDrawable* VLSGameScreen::CreateCustomObject(const std::string& frameName, const layoutData& entry, bool) {
    // Fractions are cut off, so an x of 10.9 becomes 10. The animation flag is not passed on.
    return CreateCustomObject(frameName, entry.type, static_cast<int>(entry.x), static_cast<int>(entry.y),
                              static_cast<int>(entry.w), static_cast<int>(entry.h));
}

// Makes nothing by itself: a subclass overrides it to turn entry types into objects.
VLSBasicObject* VLSGameScreen::CreateCustomObject(const std::string&, const std::string&, int, int, int, int) {
    return nullptr;
}

VLSBasicObject* VLSGameScreen::CreateBasicObject(const std::string& frameName, int x, int y, bool animated) {
    auto* object = AddChild<VLSBasicObject>();
    object->ShowFromSheet(frameName, animated);
    object->SetCenter(x, y);
    // Only the last part of the path becomes the name, so frames from different folders can share
    // one.
    object->setName(VLSString::getLastPathComponent(frameName));
    return object;
}

// Stretches the position from a 640 x 960 layout to 768 x 1024: (320, 480) becomes (384, 512). The
// size stays, and a second call would stretch again.
void VLSGameScreen::TranslateObjectForiPad(VLSBasicObject* object) {
    object->SetPosition(static_cast<float>(object->GetX() * (768.0 / 640)),
                        static_cast<float>(object->GetY() * (1024.0 / 960)));
}

void VLSGameScreen::ApplyObjectScaleFromCenter(VLSBasicObject* object, float scale) {
    // The qualified call runs this version even where the object's own class overrides it.
    object->VLSBasicObject::SetScaleFromCenter(scale);
}

bool VLSGameScreen::HandleTouchMoveAtX(int x, int y) {
    HandleScreenScrolling(static_cast<float>(x), static_cast<float>(y));
    return false;
}

// Without this reset the next drag would start from the old position with its count already used
// up, and its first move would make the camera jump.
bool VLSGameScreen::HandleTouchEndAtX(int, int) {
    scrollMoveCount = 0;
    lastTouchX = 0;
    lastTouchY = 0;
    return false;
}

void VLSGameScreen::HandleScreenScrolling(float x, float y) {
    if (!scrollEnabled) return;
    // After a reset the last position is 0, so the first difference is the whole coordinate; the
    // move count below discards it. For moves at x = 100, 104 and 110 the differences are 100, 4
    // and 6, and only the 6 reaches the camera.
    const float dx = x - std::exchange(lastTouchX, x);
    const float dy = y - std::exchange(lastTouchY, y);
    if (++scrollMoveCount <= kMovesBeforeScrolling) return;
    // Subtracted, so that the world follows the finger.
    Device().setCameraX(Device().getCameraX() - dx);
    Device().setCameraY(Device().getCameraY() - dy);
    ClampCamera();
}

void VLSGameScreen::HandlePinchZoom(float zoom, EnginePoint centre, int) {
    if (!zoomEnabled) return;
    // The zoom goes in first, because the clamp works out its limits from it.
    Device().setScreenZoomFactor(zoom);
    Device().setCameraX(EngineUtils::FollowValue(Device().getCameraX(), centre.x * zoom, kZoomFollowDivisor));
    Device().setCameraY(EngineUtils::FollowValue(Device().getCameraY(), centre.y * zoom, kZoomFollowDivisor));
    ClampCamera();
}

void VLSGameScreen::ClampCamera() {
    EngineUtils& device = Device();
    device.setCameraX(Clamp(device.getCameraX(), 0, CameraLimit(device.screenWidth, device.getWorldWidth())));
    device.setCameraY(Clamp(device.getCameraY(), 0, CameraLimit(device.screenHeight, device.getWorldHeight())));
}

float VLSGameScreen::Clamp(float value, float low, float high) {
    if (value < low) return low;
    return value > high ? high : value;
}

// The camera is measured in zoomed units, so it is added before dividing. At zoom 2 and camera
// 100, screen x 50 is world (100 + 50) / 2 = 75, and `WorldToScreenX` leads back: 2 * 75 - 100 =
// 50. The zoom must not be 0.
float VLSGameScreen::ScreenToWorldX(float x) { return (Device().getCameraX() + x) / Device().getScreenZoomFactor(); }
float VLSGameScreen::ScreenToWorldY(float y) { return (Device().getCameraY() + y) / Device().getScreenZoomFactor(); }
float VLSGameScreen::WorldToScreenX(float x) { return Device().getScreenZoomFactor() * x - Device().getCameraX(); }
float VLSGameScreen::WorldToScreenY(float y) { return Device().getScreenZoomFactor() * y - Device().getCameraY(); }

void VLSGameScreen::TouchBegan(EnginePoint viewPoint) {
    DeliverViewTouch(*this, &VLSGameScreen::HandleTouchAtX, viewPoint);
}

void VLSGameScreen::TouchMoved(EnginePoint viewPoint) {
    DeliverViewTouch(*this, &VLSGameScreen::HandleTouchMoveAtX, viewPoint);
}

void VLSGameScreen::TouchEnded(EnginePoint viewPoint) {
    DeliverViewTouch(*this, &VLSGameScreen::HandleTouchEndAtX, viewPoint);
}

// Works with fixed view sizes, not the real frame. In portrait only y is flipped: on a phone (100,
// 80) becomes (100, 400). Any other orientation also swaps the axes. Tablet points are halved, so
// a tablet's portrait view spans 384 x 512.
EnginePoint VLSGameScreen::convertViewPointToOpenGL(EnginePoint viewPoint) {
    const bool tablet = Device().getIsIPad();
    const EngineSize view = tablet ? EngineSize{768, 1024} : EngineSize{320, 480};
    const bool portrait = Device().getVLSUIInterfaceOrientation() == VLS_UI_INTERFACE_ORIENTATION::Portrait;
    const EnginePoint point = portrait ? EnginePoint{viewPoint.x, view.height - viewPoint.y}
                                       : EnginePoint{view.width - viewPoint.y, view.height - viewPoint.x};
    return tablet ? point * 0.5f : point;
}

void VLSGameScreen::PlayBackgroundMusic(const std::string& file, bool loop) {
    EngineAudio::Shared().PlayMusic(file, loop);
}

void VLSGameScreen::StopBackgroundMusic() { EngineAudio::Shared().StopMusic(); }
void VLSGameScreen::PauseBackgroundMusic() { EngineAudio::Shared().PauseMusic(); }
void VLSGameScreen::ResumeBackgroundMusic() { EngineAudio::Shared().ResumeMusic(); }
bool VLSGameScreen::IsBackgroundMusicPlaying() { return EngineAudio::Shared().IsMusicPlaying(); }

// Keep the returned id to stop this one effect through `StopSoundEffectWithID`, which matters most
// for a looping one.
unsigned VLSGameScreen::PlaySoundEffectSimple(const std::string& file, bool loop) {
    return EngineAudio::Shared().PlayEffect(file, loop);
}

void VLSGameScreen::StopSoundEffectWithID(unsigned effectId) { EngineAudio::Shared().StopEffect(effectId); }
void VLSGameScreen::StopAllSoundEffects() { EngineAudio::Shared().StopAllEffects(); }
void VLSGameScreen::PauseAllSoundEffects() { EngineAudio::Shared().PauseAllEffects(); }
void VLSGameScreen::ResumeAllSoundEffects() { EngineAudio::Shared().ResumeAllEffects(); }

} // namespace velisto
