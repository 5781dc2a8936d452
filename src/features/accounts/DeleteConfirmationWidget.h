#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// Confirms that the deletion of the account has been asked for.
class DeleteConfirmationWidget {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
