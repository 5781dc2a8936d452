#pragma once

#include "display/sprites/VLSDrawable.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace tarnwick {

/// The player-card points that each pack of a purchase cart earns: those of the pack's row of purchase benefits, for
/// a first purchase or a later one, as the purchase is paid them.
class PlayerCardCartWidget : public velisto::TWWidgetView {
public:
    static constexpr const char* kWidgetId = "PlayerCardCartWidget";
    static constexpr const char* kLayout = "PlayerCardCartWidget_layout_widget";

    /// For the cart that the popup parameters hold for the popup on its way; the cart's entry is used up.
    static velisto::Owned<velisto::TWWidgetView> Create(EngineDictionary* popupParams);
    /// The points that a purchase of the store pack is paid: its row's first-purchase points while the player has
    /// bought nothing, its recurring points after; 0 for a pack without a row.
    static std::int64_t PointsOfPack(const std::string& packId);

    PlayerCardCartWidget() : TWWidgetView(kWidgetId) {}

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
};

} // namespace tarnwick
