#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// Confirms a sweepstakes sign-up and names the day of the draw.
class SweepStakesConnectSuccessWidget {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
