#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The sweepstakes sign-up, where the player leaves an e-mail address to enter the week's draw.
class SweepStakesConnectWidget {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
