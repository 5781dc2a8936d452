/*
 * Builds the strip's entries: a "Button" entry opens the benefits popup when pressed, and all
 * others go to the base view, which fills them for the player's own tier.
 */
#include "features/vip/VIPBottomWidget.h"

#include "core/TWGame.h"
#include "features/vip/VIPEntries.h"

namespace tarnwick {

VIPBottomWidgetView::VIPBottomWidgetView(const std::string& widgetId)
    : VIPStatusTierWidgetView(widgetId, kCurrentVIPTier) {}

velisto::VLSDrawable* VIPBottomWidgetView::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type != "Button") return VIPStatusTierWidgetView::CreateEntry(entry);
    return AddButton(entry, {this, [] { TWGame::GetInstance()->LoadPopup("VIPBenefitsPopup"); }});
}

} // namespace tarnwick
