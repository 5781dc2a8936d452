#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// Counts down the wait before the player may enter the sweepstakes again.
class SweepStakesCooldownWidget {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
