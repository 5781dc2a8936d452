/*
 * Draws one moving picture from two sprites on the same texture sheet, mixing them by the current
 * blur velocity. InitializeMotionBlurBo has to run before the first draw, as it gives both sprites
 * their frames and the sheet. The centre setters pass the position on to both, which keeps the two
 * pictures on top of each other.
 */
#include "ui/effects/MotionBlurBo.h"

#include "display/sprites/VLSTextureCache.h"

#include <algorithm>

namespace velisto {

namespace {

constexpr float kSharpUpTo = 5;
constexpr float kBlurredFrom = 8;

void DrawAtAlpha(VLSBasicObject& sprite, float alpha) {
    if (alpha <= 0) return;
    sprite.SetAlpha(alpha);
    sprite.Draw();
}

} // namespace

void MotionBlurBo::InitializeMotionBlurBo(const std::string& frameName, const std::string& blurredFrameName,
                                          const std::string& textureName) {
    setName(frameName);
    sharp->LoadFrameWithName(frameName);
    blurred->LoadFrameWithName(blurredFrameName);
    VLSTexture2D* sheet = VLSTextureCache::GetTextureWithName(textureName);
    sharp->SetTexture(sheet);
    blurred->SetTexture(sheet);
    InitializeSimple(0, 0, sharp->GetWidth(), sharp->GetHeight(), nullptr);
}

void MotionBlurBo::Draw() {
    // Up to 5 the share is 0 and from 8 on it is 1. A velocity of 6.5 gives (6.5 - 5) / 3 = 0.5,
    // so both sprites are drawn at half alpha.
    const float blur = std::clamp((blurVelocity - kSharpUpTo) / (kBlurredFrom - kSharpUpTo), 0.0f, 1.0f);
    DrawAtAlpha(*sharp, 1 - blur);
    DrawAtAlpha(*blurred, blur);
}

void MotionBlurBo::SetCenterX(float x) {
    sharp->SetCenterX(x);
    blurred->SetCenterX(x);
    VLSBasicObject::SetCenterX(x);
}

void MotionBlurBo::SetCenterY(float y) {
    sharp->SetCenterY(y);
    blurred->SetCenterY(y);
    VLSBasicObject::SetCenterY(y);
}

void MotionBlurBo::SetAlpha(float newAlpha) {
    sharp->SetAlpha(newAlpha);
    blurred->SetAlpha(newAlpha);
    VLSBasicObject::SetAlpha(newAlpha);
}

} // namespace velisto
