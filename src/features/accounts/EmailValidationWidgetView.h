#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// Asks the player to verify an e-mail address, and sends the code again when asked.
class EmailValidationWidgetView {
public:
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
