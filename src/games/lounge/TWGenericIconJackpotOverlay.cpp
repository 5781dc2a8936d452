#include "games/lounge/TWGenericIconJackpotOverlay.h"

#include "casino/TWCasinoManager.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWGameDataManager.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/tween/Tweener.h"
#include "foundation/NotBuiltYet.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "ui/widgets/LayoutEntry.h"

namespace tarnwick {
namespace {

constexpr int kInfoTicks = 150;

} // namespace

void TWGenericIconJackpotOverlay::LoadFontConfig(const std::string& file, const std::string& customPath) {
    fontConfigFile = file;
    fontConfigPath = customPath;
}

void TWGenericIconJackpotOverlay::LoadObjects(const velisto::LayoutEntry& entry) {
    velisto::VLSBasicObject* sprite = addDisplayChild(entry.Make<velisto::VLSBasicObject>());
    if (!entry.NameContains("Info")) return;
    info = sprite;
    sprite->SetVisible(false);
}

void TWGenericIconJackpotOverlay::ChangeStatus(const std::string& loungeName) {
    const TWGameDataManager* gameData = TWGameDataManager::GetInstance();
    const auto defaults =
        gameData ? gameData->GetFirstVO<goldparlor::GoldParlorDefaultsVO>(goldparlor::GoldParlorDefaultsVO::kSheet)
                 : nullptr;
    const auto platform = gameData ? gameData->GetFirstVO<PlatformDataVO>(PlatformDataVO::kSheet) : nullptr;
    const bool loungeOpen = defaults && !defaults->maintenanceMode && !defaults->disableGoldParlor;
    isVisible = !loungeName.empty() && loungeOpen && !(platform && platform->disableFbLogin);
}

void TWGenericIconJackpotOverlay::IconTouched(const goldparlor::GoldParlorDefaultsVO* defaults) {
    if (!defaults || !info || info->IsVisible()) return;
    if (TWCasinoManager::GetInstance()->GetCurrentLevel() >= defaults->unlockLevel) return;
    info->SetVisible(true);
    velisto::Tweener::AddTween(velisto::kTweenEaseInSine, 0, 1, kInfoTicks,
                               {this, &TWGenericIconJackpotOverlay::HideInfo});
}

void TWGenericIconJackpotOverlay::HideInfo() {
    if (info) info->SetVisible(false);
}

void TWGenericIconJackpotOverlay::Update() { NOT_BUILT_YET("TWGenericIconJackpotOverlay::Update"); }

void TWGenericIconJackpotOverlay::Destroy() {
    velisto::Tweener::RemoveTweensInAScreen(this);
    delete this;
}

} // namespace tarnwick
