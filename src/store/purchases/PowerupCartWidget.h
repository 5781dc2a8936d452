#pragma once

#include "engine/base/Ref.h"

namespace tarnwick {
class TWPopupScreen;
class TWSalesVO;
} // namespace tarnwick

namespace sunnyCove {

/// The cart of power-ups priced in coins, for a cart sale.
class PowerupCartWidget {
public:
    static Ref<tarnwick::TWPopupScreen> Create(tarnwick::TWSalesVO* sale, bool isPopup);
};

} // namespace sunnyCove
