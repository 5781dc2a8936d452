#include "games/lounge/TWGenericIconJackpotOverlay.h"

#include "casino/TWCasinoManager.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWGameDataManager.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/text/TWBMFontLabel.h"
#include "display/tween/Tweener.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorManager.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "ui/widgets/LayoutEntry.h"

namespace tarnwick {
namespace {

constexpr int kInfoTicks = 150;

} // namespace

void TWGenericIconJackpotOverlay::LoadFontConfig(const std::string& file, const std::string& customPath) {
    fontConfigFile = file;
    fontConfigPath = customPath;
    fonts = std::make_unique<velisto::PlatformFontAssetManager>();
    fonts->LoadFontConfigFile(file, customPath);
}

void TWGenericIconJackpotOverlay::LoadObjects(const velisto::LayoutEntry& entry) {
    // The pot is a label only where the font configuration gives its entry a font.
    if (entry.NameContains("JackpotValue")) {
        if (fonts)
            potLabel = addDisplayChild(fonts->CreateCustomLabel<velisto::TWBMFontLabel>("", entry.frameName, entry));
        return;
    }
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

void TWGenericIconJackpotOverlay::Update() {
    if (!potLabel) return;
    potLabel->SetText(velisto::VLSUtils::FormatNumberWithComma(
        goldparlor::GoldParlorManager::sharedManager()->GetCurrentMegaPotAmount()));
}

TWGenericIconJackpotOverlay::TWGenericIconJackpotOverlay() = default;

TWGenericIconJackpotOverlay::~TWGenericIconJackpotOverlay() = default;

void TWGenericIconJackpotOverlay::Destroy() {
    velisto::Tweener::RemoveTweensInAScreen(this);
    delete this;
}

} // namespace tarnwick
