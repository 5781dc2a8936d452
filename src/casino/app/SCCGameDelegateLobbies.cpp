#include "casino/CasinoAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "core/TWGameState.h"
#include "data/player/MobileDefaultsVO.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "lobby/icons/RevivadUnlockPopup.h"

namespace sunnyCove {

namespace {

/// A themed lounge that is open to this player and has not been announced to them yet.
bool IsCustomLoungeNew(const goldparlor::GoldParlorDefaultsVO* lounge) {
    return lounge && lounge->enableCustomLounge && !lounge->customLoungeName.empty() &&
           !whitelabel::PlayerRecord().IsCustomLoungePopupTriggered(lounge->customLoungeName) &&
           !lounge->disableGoldParlor && !lounge->maintenanceMode &&
           whitelabel::Casino().GetCurrentLevel() >= lounge->unlockLevel;
}

} // namespace

void SCCGameDelegate::CheckAndTriggerCustomGoldParlorPopup() {
    // Only a player who already knows the lounge hears of a new one.
    if (!whitelabel::PlayerRecord().isGpSurfacingShown) return;
    const auto lounge =
        whitelabel::GameData().GetFirstVO<goldparlor::GoldParlorDefaultsVO>(goldparlor::GoldParlorDefaultsVO::kSheet);
    if (!IsCustomLoungeNew(lounge.Get())) return;
    if (MobileDefaultsVO::Current()->disableGpSurfacing) return;
    const Ref<tarnwick::RevivadUnlockPopup> popup = MakeRef<tarnwick::RevivadUnlockPopup>(false);
    velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification(tarnwick::TWGameState::kAddPopup,
                                                                                 popup.Get());
}

} // namespace sunnyCove
