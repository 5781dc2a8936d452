#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The form that connects an e-mail address to the player's account.
class TWEmailConnectWidget {
public:
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
