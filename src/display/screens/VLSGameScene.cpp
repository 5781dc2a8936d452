/*
 * The layer is published in `EngineUtils` on construction, but becomes the scene's child only in
 * `Init`.
 */
#include "display/screens/VLSGameScene.h"

#include "display/EngineUtils.h"
#include "display/screens/VLSGameLayer.h"

namespace velisto {

VLSGameScene::VLSGameScene(VLSGameLayer* layer) : rootLayer(layer) { EngineUtils::GetInstance()->rootLayer = layer; }

bool VLSGameScene::Init() {
    SetChild(rootLayer);
    return true;
}

} // namespace velisto
