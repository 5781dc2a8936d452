/*
 * Fills a popup from one VIP layout, in which buttons close it and the shared VIP builder makes
 * the rest. The tier-up popup adds placement triggers on loading and a notification on closing.
 */
#include "features/vip/VIPPopups.h"

#include "features/vip/TWVIPManager.h"
#include "features/vip/VIPEntries.h"
#include "foundation/VLSNotificationCenter.h"

#include <utility>

namespace sunnyCove {

void VIPPopupScreen::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadFontConfig(tarnwick::kVIPFontConfig);
    LoadLayout(layout, 1);
}

velisto::VLSDrawable* VIPPopupScreen::CreateEntry(const velisto::LayoutEntry& entry) {
    return entry.type == "Button" ? AsCloseButton()(entry) : tarnwick::AddVIPEntry(*this, entry);
}

void VIPTierUpPopup::LoadContent() {
    VIPPopupScreen::LoadContent();
    tarnwick::TriggerVIPUnlockedPlacements();
}

void VIPTierUpPopup::ClosePopUp() {
    // `exchange` sets the flag before the post goes out, so a second close, even one made by a
    // listener, posts nothing.
    if (!std::exchange(told, true)) velisto::Post(tarnwick::TWVIPManager::kTierTold);
    VIPPopupScreen::ClosePopUp();
}

} // namespace sunnyCove
