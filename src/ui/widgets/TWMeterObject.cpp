#include "ui/widgets/TWMeterObject.h"

#include "display/sprites/VLSSpriteFrame.h"

#include <algorithm>

namespace tarnwick {

void TWMeterObject::SetMeterTo(float length) {
    meterLength = length;
    if (!spriteFrame || meterType < TWMeterType::FromLeft || meterType > TWMeterType::SlideInFromLeft) return;
    // Anything outside the frame would show its neighbours in the sheet.
    CutFrame(length > 0 ? std::min(length, 1.0f) : 0);

    if (meterType != TWMeterType::FromLeft || !meterEndAnim) return;
    meterEndAnim->SetCenterX(GetX() + drawRect.size.width);
    if (length > 0) meterEndAnim->SetVisible(true);
}

void TWMeterObject::CutFrame(float fraction) {
    drawRect = spriteFrame->rect;
    offset = spriteFrame->offset;
    const bool vertical = meterType == TWMeterType::FromBottom || meterType == TWMeterType::FromTop;
    float& extent = vertical ? drawRect.size.height : drawRect.size.width;
    const float cutOff = extent - extent * fraction;
    extent *= fraction;

    // A frame that is stored turned has the sheet's axes swapped, and the sheet's y runs downwards.
    const bool turned = spriteFrame->rotated;
    if (meterType == TWMeterType::FromRight || meterType == TWMeterType::SlideInFromLeft) {
        (turned ? drawRect.origin.y : drawRect.origin.x) += cutOff;
    }
    if (meterType == TWMeterType::FromBottom && !turned) drawRect.origin.y += cutOff;
    if (meterType == TWMeterType::FromTop && turned) drawRect.origin.x += cutOff;
    if (meterType == TWMeterType::FromRight) offset.x += cutOff;
    if (meterType == TWMeterType::FromTop) offset.y += cutOff;
}

} // namespace tarnwick
