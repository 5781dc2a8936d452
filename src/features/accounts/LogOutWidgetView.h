#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The panel of a signed-in player, with the way to sign out.
class LogOutWidgetView {
public:
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
