/*
 * Shows one whole picture from the texture cache, tinted by the node's colour and opacity. The
 * constructor reads the size from the texture, so it must not be given null; Create checks this
 * first.
 */
#include "engine/scene/EngineSprite.h"

#include "engine/graphics/EngineTextureCache.h"
#include "engine/graphics/QuadBatch.h"

Ref<EngineSprite> EngineSprite::Create(const std::string& file) {
    EngineTexture* picture = EngineTextureCache::Shared().Load(file);
    return picture ? MakeRef<EngineSprite>(picture) : nullptr;
}

EngineSprite::EngineSprite(Ref<EngineTexture> picture) : texture(std::move(picture)) {
    SetAnchorPoint({0.5F, 0.5F});
    SetContentSize(texture->GetContentSize());
}

// Members are destroyed after this body, so the sprite still holds its own reference during LetGo.
EngineSprite::~EngineSprite() { EngineTextureCache::Shared().LetGo(texture); }

void EngineSprite::Draw() { engine::QuadBatch::DrawWhole(*texture, GetPremultipliedColor()); }
