#pragma once

#include "engine/scene/EngineScene.h"

namespace velisto {

class VLSGameLayer;

/// The one engine scene: it holds the root layer and makes it known to `EngineUtils`.
class VLSGameScene : public EngineScene {
public:
    explicit VLSGameScene(VLSGameLayer* layer);
    bool Init() override;

private:
    Ref<VLSGameLayer> rootLayer;
};

} // namespace velisto
