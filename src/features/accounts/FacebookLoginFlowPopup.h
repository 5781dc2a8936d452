#pragma once

#include "engine/base/Ref.h"

namespace tarnwick {

class TWPopupScreen;

/// Stands in for the loading screen while the game reloads the player after a social login: it is the flow's
/// loader screen as well as a popup, and shows the flow's progress.
class FacebookLoginFlowPopup {
public:
    /// The loading flow passes false.
    static Ref<TWPopupScreen> Create(bool flag);
};

} // namespace tarnwick
