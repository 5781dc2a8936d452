#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// Asks the player to confirm signing out.
class LogoutConfirmationWidget {
public:
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
