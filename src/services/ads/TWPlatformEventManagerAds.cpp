/*
 * Handles the opening and closing of rewarded videos and surveys, and looks up the watch-ad
 * popup's texts. Both kinds share the same steps: opening counts the current event, closing takes
 * down the placeholder popup given to setDummyPopup.
 */
#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWGeneralAdPopupTextVO.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "services/ads/TWPlatformEventManager.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {
namespace {

constexpr char kPopupTextsSheet[] = "TWRewardedAdPopupConfig";

} // namespace

void TWPlatformEventManager::HandleRewardVideoAdOpen(EngineObject* /*object*/) {
    setGameReloaded(false);
    UpdateCurrentEventTriggerCount();
    engine::Log("[TWPlatformEventManager] Added dummy popup");
}

void TWPlatformEventManager::HandleSurveyOpen(EngineObject* object) { HandleRewardVideoAdOpen(object); }

void TWPlatformEventManager::HandleRewardVideoAdClose(EngineObject* /*object*/) { CloseDummyPopup(); }

void TWPlatformEventManager::HandleSurveyClose(EngineObject* /*object*/) { CloseDummyPopup(); }

void TWPlatformEventManager::setDummyPopup(TWPopupScreen* popup) { dummyPopup = popup; }

void TWPlatformEventManager::CloseDummyPopup() {
    // Cleared before the check, so the flag is reset even when no popup was set.
    dummyPopupShown = false;
    if (!dummyPopup) return;
    // The member is emptied before ClosePopUp, so a close that calls back in finds nothing to
    // close twice; the local Ref holds the popup until then.
    const Ref<TWPopupScreen> popup = std::exchange(dummyPopup, nullptr);
    popup->ClosePopUp();
    engine::Log("[TWPlatformEventManager] Removed dummy popup");
}

Ref<TWGeneralAdPopupTextVO> TWPlatformEventManager::GetPopupVOStrings(const std::string& popupType) const {
    const TWGameDataManager* gameData = TWGame::GetGameDataManager();
    if (!gameData) return nullptr;
    const EngineDictionary* texts = gameData->GetVODictionary<TWGeneralAdPopupTextVO>(kPopupTextsSheet, "popupType");
    return tree::Object<TWGeneralAdPopupTextVO>(texts, popupType);
}

} // namespace tarnwick
