#pragma once

#include "ui/popups/TWGenericPopupContainer.h"

namespace tarnwick {

/// One tab of the player's profile: the labels of its statistics model and a row of the family's most played
/// machines, or of the family's default machines for a player who has played none.
class TWStatsContentInfoWidgetView : public TWGenericPopupContainerView {
public:
    explicit TWStatsContentInfoWidgetView(const std::string& widgetId);

    void OnInitcompleted() override {}

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    VLSDrawable* AddStatisticsLabel(const velisto::LayoutEntry& entry);
    VLSDrawable* AddFavourites(const velisto::LayoutEntry& entry);
};

} // namespace tarnwick
