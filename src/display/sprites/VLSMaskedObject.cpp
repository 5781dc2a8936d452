/*
 * Draws a picture through the alpha of a mask that the texture cache supplies by name; a quad goes
 * out only when both textures are ready.
 */
#include "display/sprites/VLSMaskedObject.h"

#include "display/EngineUtils.h"
#include "display/gl/VLSQuadTexture.h"
#include "display/sprites/VLSTextureCache.h"

namespace velisto {

VLSMaskedObject::~VLSMaskedObject() {
    if (maskTexture) VLSTextureCache::UnloadTexture(maskName);
}

void VLSMaskedObject::LoadMask(const std::string& name, VLSTexture2D* picture) {
    // Unloading goes by name, so it has to run before maskName takes the new one.
    if (maskTexture) VLSTextureCache::UnloadTexture(maskName);
    maskName = name;
    maskTexture = VLSTextureCache::LoadTexture(name);
    SetTexture(picture ? picture : GetTexture());
}

void VLSMaskedObject::AutoScale(const layoutData& entry) {
    const float drawnWidth = GetDrawRectWidth() * EngineUtils::GetInstance()->GetDisplayFactor();
    // With a drawn width of 100 and an entry 150 wide the scale becomes 1.5. A width of 0 would
    // divide by zero, so the scale then stays as it was.
    if (drawnWidth != 0) SetScaleFromCenter(entry.w / drawnWidth);
}

void VLSMaskedObject::DrawQuad(const TexturedQuad& quad) {
    if (!texture || !texture->engineTexture || !maskTexture || maskTexture->IsDamaged() || !maskTexture->engineTexture)
        return;
    VLSQuadTexture::drawStretchedTextureAtPositionWithMask(*texture->engineTexture, quad, *maskTexture->engineTexture);
}

} // namespace velisto
