/*
 * Places, tints, draws and hit-tests a sprite, and carries it along a motion. Draw applies the
 * running motion, turns world points into screen units through camera, zoom and display factor,
 * draws the quad around the rotation centre, and then steps the animation, so motion and animation
 * are timed in draws, not seconds. The centre setters work from the present size and scale, so the
 * picture and its scale have to be set before the centre. Dragging uses one slot shared through
 * EngineUtils, which holds one object and its starting point.
 */
#include "display/sprites/VLSBasicObject.h"

#include "display/EngineUtils.h"
#include "display/gl/GLUtils.h"
#include "display/gl/VLSQuadTexture.h"
#include "display/sprites/Angles.h"
#include "display/sprites/VLSSpriteAnimation.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/tween/VLSMotionTween.h"
#include "display/tween/VLSMotionTweenCache.h"
#include "display/tween/VLSTweener.h"
#include "engine/graphics/EngineTexture.h"
#include "engine/graphics/MatrixStack.h"
#include "foundation/ErrorReport.h"
#include "foundation/VLSUtils.h"

#include <cmath>
#include <cstdlib>

namespace velisto {
namespace {

/// Sheet frames per draw of an animation that a layout starts.
constexpr float kLayoutAnimationSpeed = 0.5f;
/// Everything is drawn smaller in portrait, so every touch area grows by this on each side.
constexpr float kPortraitTouchMargin = 10;
constexpr int kDragReturnDivisor = 10;

int DisplayFactor() { return EngineUtils::GetInstance()->GetDisplayFactor(); }

} // namespace

// The picture comes first because SetCenter works from its size: at scale 1, a frame 100 wide with
// entry.x 160 gets x 110.
void VLSBasicObject::InitFromLayout(const std::string& frameName, const layoutData& entry, bool isAnimation) {
    ShowFromSheet(frameName, isAnimation);
    SetCenter(entry.x, entry.y);
    setName(entry.name);
    setType(entry.type);
}

void VLSBasicObject::ShowFromSheet(const std::string& frameName, bool isAnimation) {
    if (isAnimation) {
        PlayAnimationWithName(frameName, kLayoutAnimationSpeed, kLoopForever);
    } else {
        LoadFrameWithName(frameName);
    }
    if (animation) SetTexture(VLSTextureCache::GetTextureWithName(GetTextureName()));
}

// Null just clears the texture. A sprite hidden here stays hidden when a good texture follows,
// until SetVisible shows it.
void VLSBasicObject::SetTexture(VLSTexture2D* newTexture) {
    texture = newTexture;
    if (!texture || texture->engineTexture) return;
    visible = false;
    ReportError("Set_Texture_Error", "called with null texture " + texture->fileName);
}

std::string VLSBasicObject::GetTextureName() const { return animation ? animation->textureName : ""; }

std::string VLSBasicObject::GetAnimationName() const { return animation ? animation->name : ""; }

void VLSBasicObject::Draw() {
    // Must come before position, scale and colour are read below, or the motion would show one
    // draw late.
    if (motionPlaying) ApplyMotionTween();

    const EngineUtils& settings = *EngineUtils::GetInstance();
    // Layer 0 is fixed to the screen, without camera or zoom. Other layers divide the camera's
    // movement: with the camera at 100, layer 1 shifts by 100 and layer 2 by 50.
    const bool followsCamera = objectLayer != 0;
    const float zoom = followsCamera ? settings.getScreenZoomFactor() : 1;
    const EnginePoint camera =
        followsCamera ? EnginePoint{settings.getCameraX() / objectLayer, settings.getCameraY() / objectLayer}
                      : EnginePoint{};
    const float factor = settings.GetDisplayFactor();
    // The transform's origin is the rotation centre. With a centre of 50, a trim offset of 10,
    // scale 2, and zoom and factor 1, the origin is x + 100, the quad starts at -80 from it, and
    // the picture lands at x + 20.
    const EnginePoint anchor = objectLocation + EnginePoint{rotationCenter.x * scaleX, rotationCenter.y * scaleY};
    const EnginePoint screenPosition = (anchor * zoom - camera) * factor;

    // Taken before the hook runs: what that changes shows from the next draw on.
    const EngineRect source{drawRect.origin * factor, {drawRect.size.width * factor, drawRect.size.height * factor}};
    const EngineColor4F premultiplied{red * alpha, green * alpha, blue * alpha, alpha};
    const EnginePoint corner = (offset - rotationCenter) * (zoom * factor);
    drawOffset = {corner.x * scaleX, corner.y * scaleY};

    engine::matrix::Push();
    engine::matrix::Translate(screenPosition.x, screenPosition.y, 1);
    if (rotation != 0) engine::matrix::Rotate(rotation, 0, 0, 1);
    PreDraw();
    // Checked after PreDraw, which may change visibility or alpha. A damaged texture hides the
    // object until SetVisible shows it again.
    if (visible && alpha > 0 && texture && texture->IsDamaged()) visible = false;
    const bool showsPicture = visible && alpha > 0;
    if (showsPicture) {
        DrawQuad({source, drawOffset, scaleX * zoom, scaleY * zoom, flipHorizontal, flipVertical, enableSkew,
                  skewParams, rotatedFrame, premultiplied});
    }
    PostDraw();
    engine::matrix::Pop();
    // Stepping after the draw lets the first frame be seen. A hidden object does not advance, nor
    // do its loops run down.
    if (showsPicture) NextFrame();
}

void VLSBasicObject::DrawQuad(const TexturedQuad& quad) {
    if (texture && texture->engineTexture)
        VLSQuadTexture::drawStretchedTextureAtPosition(*texture->engineTexture, quad);
}

// The origin is on the rotation centre here, so the tilt is about that point. An override that
// does not call this loses the tilt.
void VLSBasicObject::PreDraw() {
    if (rotationAxis == VLSRotationAxes::X) engine::matrix::Rotate(axisAngle, 1, 0, 0);
    if (rotationAxis == VLSRotationAxes::Y) engine::matrix::Rotate(axisAngle, 0, 1, 0);
}

// The corners count from the rotation centre and use the drawOffset of the latest Draw, so this
// belongs inside the object's transform, for instance in PostDraw.
void VLSBasicObject::SpecDraw() {
    const EngineUtils& settings = *EngineUtils::GetInstance();
    const float zoom = settings.getScreenZoomFactor() * (settings.getIsHDIpad() ? 2 : 1) * DisplayFactor();
    const EnginePoint from{std::trunc(drawOffset.x), std::trunc(drawOffset.y)};
    const EnginePoint to{std::trunc(drawOffset.x + GetDrawRectWidth() * zoom),
                         std::trunc(drawOffset.y + GetDrawRectHeight() * zoom)};
    const EnginePoint corners[] = {from, {from.x, to.y}, to, {to.x, from.y}};
    const auto darkShade = [] { return static_cast<float>(std::rand() % 255) / 1000; };
    GLUtils::DrawPolygon(corners, {darkShade(), darkShade(), darkShade(), 0.1f}, true);
}

// Uses the untrimmed size, so frames trimmed differently keep one centre. At x 10, width 100 and
// scale 0.5, the centre is 35.
float VLSBasicObject::GetCenterX() const { return static_cast<float>(GetX() + sizeRect.width * scaleX / 2.0); }

float VLSBasicObject::GetCenterY() const { return static_cast<float>(GetY() + sizeRect.height * scaleY / 2.0); }

void VLSBasicObject::SetCenterX(float x) { SetX(static_cast<float>(x - sizeRect.width * scaleX / 2.0)); }

void VLSBasicObject::SetCenterY(float y) { SetY(static_cast<float>(y - sizeRect.height * scaleY / 2.0)); }

void VLSBasicObject::SetCenter(float x, float y) {
    SetCenterX(x);
    SetCenterY(y);
}

// The centre has to be read before the scale changes. A width of 100 at x 0, going from scale 1 to
// 2, keeps its centre at 50 and moves to x -50. Overridden scale setters are called too.
void VLSBasicObject::ScaleAboutCenter(void (VLSBasicObject::*setScale)(float), float scale) {
    const EnginePoint center{GetCenterX(), GetCenterY()};
    (this->*setScale)(scale);
    SetCenter(center.x, center.y);
}

void VLSBasicObject::SetScaleFromCenter(float scale) { ScaleAboutCenter(&VLSBasicObject::SetScalingFactor, scale); }

void VLSBasicObject::SetXScaleFromCenter(float scale) { ScaleAboutCenter(&VLSBasicObject::SetScaleX, scale); }

void VLSBasicObject::SetYScaleFromCenter(float scale) { ScaleAboutCenter(&VLSBasicObject::SetScaleY, scale); }

void VLSBasicObject::SetRotationCenter(float x, float y) {
    rotationCenter = {x, y};
    drawOffset = {-x, -y};
}

void VLSBasicObject::RotateAboutAxis(float degrees, VLSRotationAxes axis) {
    axisAngle = degrees;
    rotationAxis = axis;
}

void VLSBasicObject::SetColor(float newRed, float newGreen, float newBlue, float newAlpha) {
    // Set first because SetColorWith copies the alpha into `color`.
    alpha = newAlpha;
    SetColorWith(newRed, newGreen, newBlue);
}

void VLSBasicObject::SetColorWith(float newRed, float newGreen, float newBlue) {
    red = newRed;
    green = newGreen;
    blue = newBlue;
    color = {red, green, blue, alpha};
}

// Margins count on both sides: a picture 40 wide in portrait, with no extra offset, takes touches
// over 60.
bool VLSBasicObject::ContainsPoint(int x, int y) {
    const float extra = EngineUtils::GetInstance()->IsPortrait() ? kPortraitTouchMargin : 0;
    const EnginePoint margin = touchExtraOffset + EnginePoint{extra, extra};
    const EngineSize area{GetDrawRectWidth() + 2 * margin.x, GetDrawRectHeight() + 2 * margin.y};
    const EnginePoint point{static_cast<float>(x), static_cast<float>(y)};
    if (GetRotation() == 0) return EngineRect{objectLocation - margin + offset, area}.Contains(point);

    // The point is turned back instead of the area forwards. A turned area grows away from its corner only.
    const EnginePoint unturned = VLSUtils::RotatePoint(point, objectLocation + rotationCenter, -ToRadians(rotation));
    const EnginePoint fromCorner = unturned - (objectLocation + offset);
    const float u = fromCorner.x / area.width;
    const float v = fromCorner.y / area.height;
    // u and v are fractions of the area. With no width or height the division gives nothing within
    // 0 to 1, so no touch is taken. The sum leaves out just the far corner, where both are 1.
    return u >= 0 && u <= 1 && v >= 0 && v <= 1 && u + v < 2;
}

float VLSBasicObject::GetImageTouchHeight() const {
    return (GetDrawRectWidth() + 2 * touchExtraOffset.x) * DisplayFactor();
}

float VLSBasicObject::GetImageTouchWidth() const {
    return (GetDrawRectHeight() + 2 * touchExtraOffset.y) * DisplayFactor();
}

bool VLSBasicObject::IsRectangleOutsideScreen(float x, float y, float width, float height) {
    return !EngineRect{{x, y}, {width, height}}.Intersects({{0, 0}, {320, 480}});
}

// The earlier object is sent back first, while the slot still holds its start. The start is kept
// in whole points, so a centre of 35.5 returns to 35.
void VLSBasicObject::StartDrag() {
    EngineUtils& settings = *EngineUtils::GetInstance();
    if (settings.dragObject) settings.dragObject->StopDrag();
    settings.dragObject = this;
    settings.dragStartX = static_cast<int>(GetCenterX());
    settings.dragStartY = static_cast<int>(GetCenterY());
}

// Call it on the object being dragged: the target comes from the shared slot, and is read before
// that is cleared.
void VLSBasicObject::StopDrag() {
    EngineUtils& settings = *EngineUtils::GetInstance();
    VLSTweener::AddTween(this, settings.dragStartX, settings.dragStartY, kDragReturnDivisor);
    settings.dragObject = nullptr;
    settings.dragStartX = 0;
    settings.dragStartY = 0;
}

bool VLSBasicObject::StartMotion(const std::string& motionName, int loops) {
    VLSMotionTween* motion = VLSMotionTweenCache::GetInstance()->GetMotionTweenByName(motionName);
    if (!motion) return false;
    motionTween = motion;
    motionStartRotation = GetRotation();
    motionPlaying = true;
    motionPaused = false;
    motionFrame = 0;
    motionLoopsDone = 0;
    motionLoopCount = loops;
    SetRotationCenter(GetWidth() / 2, GetHeight() / 2);
    return true;
}

// Leaves motionOrigin alone, so poses are laid out from the origin of the last motion that was
// given a centre.
void VLSBasicObject::PlayMotionTweenWithName(const std::string& motionName, int loops) {
    StartMotion(motionName, loops);
}

void VLSBasicObject::PlayMotionTweenWithName(const std::string& motionName, int loops, float centerX, float centerY) {
    if (!StartMotion(motionName, loops)) return;
    const VLSMotionTween::Pose& first = motionTween->GetPose(0);
    // Shifts the path so that pose 0 falls on the given centre: for centre 160 and a first pose at
    // 20 the origin is 140, and a pose at 50 puts the centre at 190.
    motionOrigin = {centerX - first.x, centerY - first.y};
}

void VLSBasicObject::PlayMotionTweenWithName(const std::string& motionName, int loops, bool) {
    PlayMotionTweenWithName(motionName, loops, GetCenterX(), GetCenterY());
}

void VLSBasicObject::ApplyMotionTween() {
    if (motionPaused || !motionTween) return;
    // The frame advances before it is read. A motion of 3 frames with 2 loops shows poses 1, 2, 0,
    // 1, 2 and then stops, leaving the object in its last pose.
    if (++motionFrame >= motionTween->GetDuration()) {
        ++motionLoopsDone;
        if (motionLoopCount != kLoopForever && motionLoopsDone >= motionLoopCount) {
            motionPlaying = false;
            return;
        }
        motionFrame = 0;
    }
    const VLSMotionTween::Pose& pose = motionTween->GetPose(motionFrame);
    // Scales go before the centre, because SetCenterX and SetCenterY work out the position from
    // them.
    SetScaleX(pose.scaleX);
    SetScaleY(pose.scaleY);
    SetCenterX(motionOrigin.x + pose.x);
    SetCenterY(motionOrigin.y + pose.y);
    SetRotation(motionStartRotation + pose.rotation);
    SetAlpha(pose.alpha);
}

} // namespace velisto
