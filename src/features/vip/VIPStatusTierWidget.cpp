/*
 * Passes each layout entry to the shared VIP builder with the tier given at construction, so one
 * view serves a fixed tier or the player's own.
 */
#include "features/vip/VIPStatusTierWidget.h"

#include "features/vip/VIPEntries.h"

namespace velisto {

VIPStatusTierWidgetView::VIPStatusTierWidgetView(const std::string& widgetId, int tier)
    : TWWidgetView(widgetId), tier(tier) {
    LoadFontConfig(tarnwick::kVIPFontConfig);
}

VLSDrawable* VIPStatusTierWidgetView::CreateEntry(const LayoutEntry& entry) {
    return tarnwick::AddVIPEntry(*this, entry, tier);
}

} // namespace velisto
