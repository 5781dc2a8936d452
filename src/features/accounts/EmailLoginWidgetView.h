#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The e-mail sign-in and sign-up form, which also changes the address of a signed-in player.
class EmailLoginWidgetView {
public:
    /// False gives the form that changes the player's address.
    static velisto::Owned<velisto::TWWidgetView> Create(bool loginMode);
};

} // namespace tarnwick
