#pragma once

#include "ui/popups/TWGenericPopupContainer.h"

#include <string>

namespace tarnwick {

/// The model of the player's profile. The view reads what it shows from the player record itself.
class TWPlayerStatsPopupWidgetModel : public TWGenericPopupContainerModel {
public:
    static constexpr const char* _fontConfigFile = "TWPlayerStatsPopupWidgetView.json";
};

/// The player's profile with the statistics of each kind of game, one tab a kind.
class TWPlayerStatsPopupWidgetView {
public:
    /// The source screen labels the profile's analytics; the initial tab is a machine type, 0 for slots.
    static velisto::Owned<TWGenericPopupContainerView>
    Create(const std::string& widgetId, const std::string& sourceScreen, int initialTab, int favouritesCount);
};

} // namespace tarnwick
