#pragma once

#include "display/sprites/VLSBasicObject.h"
#include "engine/base/Ref.h"

#include <string>

namespace velisto {

/// A fast-moving picture: sharp, blurred or a cross-fade of both, by the velocity that its owner sets each frame.
class MotionBlurBo : public VLSBasicObject {
public:
    void InitializeMotionBlurBo(const std::string& frameName, const std::string& blurredFrameName,
                                const std::string& textureName);

    void Draw() override;
    void SetCenterX(float x) override;
    void SetCenterY(float y) override;
    void SetAlpha(float newAlpha) override;

    float getBlurVelocity() const { return blurVelocity; }
    void setBlurVelocity(float velocity) { blurVelocity = velocity; }

private:
    Ref<VLSBasicObject> sharp = MakeRef<VLSBasicObject>();
    Ref<VLSBasicObject> blurred = MakeRef<VLSBasicObject>();
    float blurVelocity = 0;
};

} // namespace velisto
