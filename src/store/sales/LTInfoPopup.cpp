/*
 * Shows one information event from its downloaded layout and records in the user defaults that it
 * was shown. LoadContent reads the event's record for the layout name, CreateEntry hooks up the
 * buttons, and a deep-link button closes the popup and opens its target screen. UnloadContent lets
 * go of the event, after which the remaining time reads 0.
 */
#include "store/sales/LTInfoPopup.h"

#include "core/TWGame.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/LTInfoVO.h"
#include "store/sales/SaleFileNames.h"
#include "ui/popups/TWPopupManager.h"

namespace sunnyCove {

LTInfoPopup::LTInfoPopup(tarnwick::LTEMEventVO* event) : TWPopupScreen(true) { setCurrentLtemVO(event); }

void LTInfoPopup::setCurrentLtemVO(tarnwick::LTEMEventVO* event) {
    if (event != currentLtemVO.Get()) currentLtemVO = event;
}

void LTInfoPopup::LoadContent() {
    deeplinkTarget.clear();
    TWPopupScreen::LoadContent();
    if (!currentLtemVO) return;
    const tarnwick::LTInfoVO* info = currentLtemVO->getLTInfoVO();
    // The popup shows a layout of the event's own: its name may not leave the event's folder.
    const std::string resource = info ? info->GetResourceName() : std::string();
    // The mark below is written whether or not a layout was loaded here.
    if (currentLtemVO->HasSafeNames() && tarnwick::IsSafeFilePrefix(resource)) {
        LoadLayout(tarnwick::LTEventManager::ResourceFullPath(currentLtemVO->eventId, resource), 1);
    }
    velisto::VLSUserDefaults& defaults = *velisto::VLSUserDefaults::standardUserDefaults();
    defaults.setBool(true, kShownKey + currentLtemVO->eventId);
    defaults.synchronize();
}

velisto::VLSDrawable* LTInfoPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.TypeContains("Deeplink")) {
        // The last part of the entry's type names the screen: "Deeplink/Shop" gives "Shop". There
        // is one target per popup, so with several such entries the last one created wins.
        deeplinkTarget = velisto::VLSString::getLastPathComponent(entry.type);
        return AddButton(entry, {this, &LTInfoPopup::DeeplinkButtonAction});
    }
    if (entry.type == "Button") return AddButton(entry, {this, &LTInfoPopup::ClosePopUp});
    return TWPopupScreen::CreateEntry(entry);
}

void LTInfoPopup::DeeplinkButtonAction() {
    ClosePopUp();
    // Popups still waiting are dropped first, so that none of them opens over the target screen.
    tarnwick::TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    tarnwick::TWGame::GetInstance()->LoadScreen(deeplinkTarget, true);
}

std::int64_t LTInfoPopup::GetRemainingTimeForType(int /*kind*/) const {
    const tarnwick::LTInfoVO* info = currentLtemVO ? currentLtemVO->getLTInfoVO() : nullptr;
    return info ? info->GetRemainingTime() : 0;
}

void LTInfoPopup::UnloadContent() {
    setCurrentLtemVO(nullptr);
    TWPopupScreen::UnloadContent();
}

} // namespace sunnyCove
