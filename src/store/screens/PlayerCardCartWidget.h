#pragma once

#include "display/sprites/VLSDrawable.h"

class EngineDictionary;

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The player-card points that each pack of a purchase cart earns.
class PlayerCardCartWidget {
public:
    /// For the cart that the popup parameters hold for the popup on its way; the cart's entry is used up.
    static velisto::Owned<velisto::TWWidgetView> Create(EngineDictionary* popupParams);
};

} // namespace tarnwick
