#include "features/vip/VIPPopups.h"

#include "features/vip/VIPEntries.h"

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

} // namespace sunnyCove
