#include "ui/widgets/ScreenArea.h"

#include "display/EngineUtils.h"
#include "display/gl/GLUtils.h"
#include "engine/graphics/MatrixStack.h"

#include <algorithm>

namespace velisto {

EngineRect DesignArea() {
    const EngineUtils* settings = EngineUtils::GetInstance();
    return {{}, {static_cast<float>(settings->screenWidth), static_cast<float>(settings->screenHeight)}};
}

EngineRect WindowArea() {
    const EngineUtils* settings = EngineUtils::GetInstance();
    return {{static_cast<float>(std::min(0, -settings->getscreenWidthOffset())),
             static_cast<float>(std::min(0, -settings->getscreenHeightOffset()))},
            {static_cast<float>(settings->frameWidth), static_cast<float>(settings->frameHeight)}};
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
