#pragma once

#include "engine/base/Ref.h"

namespace tarnwick {
class TWPopupScreen;
}

namespace sunnyCove {

/// Asks the player to connect the social-network account.
class FbConnectPopup {
public:
    static Ref<tarnwick::TWPopupScreen> Create();
};

} // namespace sunnyCove
