#include "net/assets/DownloadedPicture.h"

#include "display/EngineUtils.h"
#include "display/sprites/VLSMaskedObject.h"
#include "display/sprites/VLSTexture2D.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/graphics/EngineTexture.h"

using namespace velisto;

namespace tarnwick {
namespace {

Owned<VLSBasicObject> MakeSprite(const std::string& mask, VLSTexture2D* texture) {
    if (mask.empty()) return MakeOwned<VLSBasicObject>();
    Owned<VLSMaskedObject> masked = MakeOwned<VLSMaskedObject>();
    masked->LoadMask(mask, texture);
    return masked;
}

} // namespace

Owned<VLSBasicObject> DownloadedPicture::Load(const std::string& name, const std::string& extension,
                                              bool isCompleteFileName, const std::string& mask,
                                              const EngineRect& offset) {
    VLSTexture2D* texture = VLSTextureCache::LoadTexture(name, false, extension, isCompleteFileName);
    if (!texture->engineTexture) {
        VLSTextureCache::UnloadTexture(name);
        return nullptr;
    }
    Unload();
    textureName = name;

    const auto factor = static_cast<float>(EngineUtils::GetInstance()->GetDisplayFactor());
    const EngineSize pixels = texture->engineTexture->GetContentSize();
    width = pixels.width / factor;
    Owned<VLSBasicObject> sprite = MakeSprite(mask, texture);
    sprite->InitializeSimple(offset.origin.x / factor, offset.origin.y / factor,
                             (pixels.width + offset.size.width) / factor, (pixels.height + offset.size.height) / factor,
                             texture);
    return sprite;
}

void DownloadedPicture::Unload() {
    if (!textureName.empty()) VLSTextureCache::UnloadTexture(std::exchange(textureName, {}));
}

} // namespace tarnwick
