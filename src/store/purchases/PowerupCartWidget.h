#pragma once

#include "engine/base/Ref.h"

namespace tarnwick {
class TWPopupScreen;
class TWSalesVO;
} // namespace tarnwick

namespace sunnyCove {

/// The cart of power-ups of a cart sale: the power-up store, with its packs priced in coins and in the store.
class PowerupCartWidget {
public:
    static Ref<tarnwick::TWPopupScreen> Create(tarnwick::TWSalesVO* sale, bool isPopup);
};

} // namespace sunnyCove
