#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The rules and prizes of the tournaments.
class DueloraInfoWidget {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
