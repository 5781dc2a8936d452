#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// Lets the player choose between the account on the device and the one just signed in to.
class SwitchAccountsWidgetView {
public:
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
