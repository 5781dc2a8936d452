#pragma once

#include "engine/graphics/EngineTexture.h"
#include "engine/scene/EngineNode.h"

#include <string>

/// A whole picture, anchored at its centre.
class EngineSprite : public EngineNode {
public:
    /// Null when the picture cannot be loaded.
    static Ref<EngineSprite> Create(const std::string& file);

    explicit EngineSprite(Ref<EngineTexture> picture);
    ~EngineSprite() override;

    void Draw() override;

private:
    Ref<EngineTexture> texture;
};
