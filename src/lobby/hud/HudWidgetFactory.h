#pragma once

#include "display/sprites/VLSDrawable.h"

#include <string>

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The native widgets of the HUD and the side menu by name, as the app's widget factory gives them; null for a name
/// that is none of theirs.
velisto::Owned<velisto::TWWidgetView> CreateHudWidgetView(const std::string& name);

} // namespace tarnwick
