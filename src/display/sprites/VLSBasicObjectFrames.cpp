/*
 * Decides which piece of the texture a sprite shows. The loaders and setters put a position, which
 * may hold a fraction, into currentFrame; for a playing animation WrapCurrentFrame brings it back
 * towards the range; UpdateRect then turns its whole part into drawRect, from a sheet frame or,
 * without a sheet animation, from a grid cell. NextFrame takes the same path at each step. Loaders
 * reset lastFrameIndex before they set a frame, since an unchanged index is skipped. Clip cuts the
 * result afterwards.
 */
#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace velisto {
namespace {

/// Speeds and frames can come from downloaded files, and a float beyond this has no safe whole part.
constexpr float kMaxFramePosition = 1e9f;

// Drops the fraction, so 2.9 gives 2. NaN and infinity fail the comparison and give -1 as well.
int WholeFrame(float position) { return std::abs(position) < kMaxFramePosition ? static_cast<int>(position) : -1; }

/// What a window leaves of a picture along one axis.
struct Cut {
    float length = 0;
    float fromLowEnd = 0;
    float fromHighEnd = 0;
};

// A picture from 10 to 110 in a window from 30 to 80 loses 20 and 30 and keeps 50. One wholly
// outside gives zeros.
Cut CutToWindow(float low, float length, float windowLow, float windowHigh) {
    const float high = low + length;
    if (windowHigh < low || windowLow > high) return {};
    const float fromLowEnd = std::max(windowLow - low, 0.0f);
    const float fromHighEnd = std::max(high - windowHigh, 0.0f);
    return {length - fromHighEnd - fromLowEnd, fromLowEnd, fromHighEnd};
}

} // namespace

void VLSBasicObject::Initialize(float width, float height, bool isAnimated, int firstFrame, int endFrame, float speed,
                                int columnCount) {
    rotatedFrame = false;
    sizeRect = drawRect.size = {width, height};
    animated = isAnimated;
    startFrame = firstFrame;
    maxFrames = static_cast<float>(endFrame);
    animSpeed = speed;
    // ShowGridCell divides by this, so it must not be 0.
    columns = std::max(columnCount, 1);
    animationLoopCount = kLoopForever;
    SetRotationCenter(width / 2, height / 2);
}

void VLSBasicObject::InitializeSimple(float x, float y, float width, float height, VLSTexture2D* sourceTexture) {
    Initialize(width, height, false, 0, 1, 0, 1);
    SetTexture(sourceTexture);
    SetRect(x, y, width, height);
}

void VLSBasicObject::InitializeAnimationWithbaseX(float baseX, float baseY, float width, float height, int firstFrame,
                                                  int endFrame, float speed, int columnCount,
                                                  VLSTexture2D* sourceTexture) {
    Initialize(width, height, true, firstFrame, endFrame, speed, columnCount);
    SetTexture(sourceTexture);
    SetBasePoint(baseX, baseY);
}

void VLSBasicObject::SetRect(float x, float y, float width, float height) {
    drawRect = {{x, y}, {width, height}};
    sizeRect = drawRect.size;
}

void VLSBasicObject::SetBasePoint(float x, float y) {
    basePoint = {x, y};
    UpdateRect();
}

void VLSBasicObject::LoadFrameWithName(const std::string& path) {
    const auto [folder, picture] = VLSSpriteFrameCache::SplitFramePath(path);
    animation = VLSSpriteFrameCache::GetInstance()->SpriteAnimationByName(folder);
    const int index = animation ? animation->FrameIndexWithName(picture) : -1;
    if (index < 0) {
        engine::Log("Missing picture: %s", path.c_str());
        return;
    }
    animated = false;
    maxFrames = 1;
    startFrame = index;
    // Another sheet may have been showing the same index; without the reset its geometry would
    // stay.
    lastFrameIndex = -1;
    SetCurrentFrame(static_cast<float>(index));
    // The size is known only after SetCurrentFrame has taken it from the frame.
    SetRotationCenter(sizeRect.width / 2, sizeRect.height / 2);
}

bool VLSBasicObject::StartAnimation(const std::string& animationName, float speed) {
    animation = VLSSpriteFrameCache::GetInstance()->SpriteAnimationByName(animationName);
    if (!animation) {
        engine::Log("Missing animation: %s", animationName.c_str());
        // The old animation is gone with it. Left running, the frame step would now walk the texture as a grid and
        // show pieces of other pictures of the sheet: the object stops on the picture it shows.
        animated = false;
        return false;
    }
    SetRotationCenter(animation->getSourceWidth() / 2, animation->getSourceHeight() / 2);
    startFrame = 0;
    maxFrames = static_cast<float>(animation->count());
    lastFrameIndex = -1;
    animSpeed = speed;
    animated = animation->count() > 1;
    SetCurrentFrame(0);
    return true;
}

// Keeps the loop count and the loops done of the animation before.
void VLSBasicObject::PlayAnimationWithName(const std::string& animationName, float speed) {
    StartAnimation(animationName, speed);
}

void VLSBasicObject::PlayAnimationWithName(const std::string& animationName, float speed, int loops) {
    if (!StartAnimation(animationName, speed)) return;
    animationLoopCount = loops;
    loopsDone = 0;
}

void VLSBasicObject::PlayAnimationWithName(const std::string& animationName, float speed, int firstFrame, int endFrame,
                                           int loops) {
    if (!StartAnimation(animationName, speed)) return;
    startFrame = firstFrame;
    maxFrames = static_cast<float>(endFrame);
    animationLoopCount = loops;
    loopsDone = 0;
    // StartAnimation has shown frame 0, so the range needs its own first frame. `endFrame` is
    // exclusive: 3 and 7 play 3, 4, 5 and 6.
    SetCurrentFrame(static_cast<float>(firstFrame));
}

void VLSBasicObject::SetFrame(int index) {
    // A still picture of a sheet rests on its own index in its folder: its frames count from there, so that frame 0
    // stays the picture that it shows rather than the folder's first.
    const bool still = animation && !animated && maxFrames <= static_cast<float>(startFrame) + 1;
    // For a still picture at index 5, 0 gives 5 and 1 gives 6.
    currentFrame = static_cast<float>(still ? startFrame + index : index);
    if (animation && animated) WrapCurrentFrame();
    UpdateRect();
}

void VLSBasicObject::SetCurrentFrame(float frame) {
    currentFrame = frame;
    if (animated) WrapCurrentFrame();
    UpdateRect();
}

int VLSBasicObject::GetFrame() const { return WholeFrame(currentFrame); }

// One range at most each way, so a frame further out stays outside. Returns the number of wraps.
int VLSBasicObject::WrapCurrentFrame() {
    // The fraction survives the wrap, which keeps the pace even. In a range from 3 to 7, 7.5
    // becomes 3.5 and 2.5 becomes 6.5.
    const float range = maxFrames - startFrame;
    int wraps = 0;
    if (currentFrame >= maxFrames) {
        currentFrame -= range;
        ++wraps;
    }
    if (currentFrame < startFrame) {
        currentFrame += range;
        ++wraps;
    }
    return wraps;
}

void VLSBasicObject::NextFrame() {
    if (!animated || animPaused) return;
    currentFrame += animReverse ? -animSpeed : animSpeed;
    loopsDone += WrapCurrentFrame();
    // The wrap has already left the last frame, so it is put back. With 8 frames, speed 0.5 and a
    // loop count of 0, 7.5 steps to 8, wraps to 0, makes loopsDone 1 and stops on 7.
    if (animationLoopCount != kLoopForever && loopsDone > animationLoopCount) {
        animated = false;
        currentFrame = maxFrames - 1;
        loopsDone = 0;
    }
    UpdateRect();
}

void VLSBasicObject::UpdateRect() { animation ? ShowSheetFrame() : ShowGridCell(); }

void VLSBasicObject::ShowSheetFrame() {
    const int index = GetFrame();
    // Leaving on an unchanged index also preserves a cut made by Clip. A flip set meanwhile
    // reaches `offset` with the next frame.
    if (index == std::exchange(lastFrameIndex, index)) return;
    VLSSpriteFrame* frame = animation->FrameAtIndex(index);
    if (!frame) return;
    spriteFrame = frame;
    TakeGeometryFrom(*frame);
    // Mirrors the trimmed margins: 60 of 100 drawn from 10 leaves 30 on the other side, which
    // becomes the offset.
    if (flipHorizontal) offset.x = sizeRect.width - (drawRect.size.width + offset.x);
    if (flipVertical) offset.y = sizeRect.height - (drawRect.size.height + offset.y);
    OnUpdateRect();
}

void VLSBasicObject::ShowGridCell() {
    const int cell = WholeFrame(startFrame + currentFrame);
    // Cells run along the rows: with 4 columns, cell 5 is column 1 of row 1. Cells of 32 by 32
    // from base point (64, 0) then give (96, 32).
    const int column = cell % columns;
    const int row = cell / columns;
    drawRect.origin = {std::trunc(basePoint.x + column * sizeRect.width),
                       std::trunc(basePoint.y + row * sizeRect.height)};
}

void VLSBasicObject::TakeGeometryFrom(const VLSSpriteFrame& frame) {
    drawRect = frame.rect;
    rotatedFrame = frame.rotated;
    sizeRect = frame.sourceSize;
    offset = frame.offset;
}

void VLSBasicObject::SetMaskRect(int x, int y, int width, int height) {
    maskRect = {{static_cast<float>(x), static_cast<float>(y)},
                {static_cast<float>(width), static_cast<float>(height)}};
}

void VLSBasicObject::Clip() {
    VLSSpriteFrame asShown;
    // Starting from the whole sheet frame keeps repeated cuts from adding up. Without one, the
    // present rectangle is taken.
    TakeGeometryFrom(spriteFrame ? *spriteFrame
                                 : *asShown.InitializeSpriteFrameWithRect(drawRect, drawRect.size, {}, false));

    const EnginePoint corner = objectLocation + offset;
    const Cut across = CutToWindow(corner.x, drawRect.size.width, maskRect.MinX(), maskRect.MaxX());
    const Cut up = CutToWindow(corner.y, drawRect.size.height, maskRect.MinY(), maskRect.MaxY());
    drawRect.size = {across.length, up.length};
    offset = offset + EnginePoint{across.fromLowEnd, up.fromLowEnd};
    // Texture rows count downwards, and a rotated frame has its axes swapped.
    drawRect.origin = drawRect.origin + (rotatedFrame ? EnginePoint{up.fromLowEnd, across.fromLowEnd}
                                                      : EnginePoint{across.fromLowEnd, up.fromHighEnd});
}

} // namespace velisto
