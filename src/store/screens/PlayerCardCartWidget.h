#pragma once

#include "display/sprites/VLSDrawable.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace tarnwick {

/// The player-card points that each pack of a purchase cart earns: whole dollars of its price, rounded up, times the
/// points a dollar earns.
class PlayerCardCartWidget : public velisto::TWWidgetView {
public:
    static constexpr const char* kWidgetId = "PlayerCardCartWidget";
    static constexpr const char* kLayout = "PlayerCardCartWidget_layout_widget";

    /// For the cart that the popup parameters hold for the popup on its way; the cart's entry is used up.
    static velisto::Owned<velisto::TWWidgetView> Create(EngineDictionary* popupParams);
    /// "4.99" at 10 points a dollar gives 50; a price that is no number gives 0.
    static std::int64_t PointsOfPrice(const std::string& price, std::int64_t pointsPerDollar);

    PlayerCardCartWidget() : TWWidgetView(kWidgetId) {}

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
};

} // namespace tarnwick
