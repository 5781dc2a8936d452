#include "ui/widgets/ScreenArea.h"

#include "display/EngineUtils.h"
#include "display/gl/GLUtils.h"
#include "engine/graphics/MatrixStack.h"

namespace velisto {

EngineRect DesignArea() {
    const EngineUtils* settings = EngineUtils::GetInstance();
    return {{}, {static_cast<float>(settings->screenWidth), static_cast<float>(settings->screenHeight)}};
}

EngineRect WindowArea() {
    const EngineUtils* settings = EngineUtils::GetInstance();
    // The bars and the frame are counted in pixels, and a point covers the display factor times the design's fit to
    // the frame: a frame smaller than the design would otherwise be covered only in part.
    const float pixelsPerPoint = static_cast<float>(settings->GetDisplayFactor()) * settings->getResolutionHandler();
    return {{-static_cast<float>(settings->getscreenWidthOffset()) / pixelsPerPoint,
             -static_cast<float>(settings->getscreenHeightOffset()) / pixelsPerPoint},
            {static_cast<float>(settings->frameWidth) / pixelsPerPoint,
             static_cast<float>(settings->frameHeight) / pixelsPerPoint}};
}

void Darken(const EngineRect& area, float alpha) { GLUtils::DrawRect(area, {0, 0, 0, alpha}); }

void ScaleAboutScreenCenter(float scale) {
    // Drawing is in half points, so the screen's size in points is its centre.
    const EngineSize center = DesignArea().size;
    engine::matrix::Translate(center.width * (1 - scale), center.height * (1 - scale), 1);
    engine::matrix::Scale(scale, scale, 1);
}

ScopedClip::ScopedClip(const EngineRect& rect) { GLUtils::EnableClippingInRect(rect); }

ScopedClip::~ScopedClip() { GLUtils::DisableClipping(); }

} // namespace velisto
