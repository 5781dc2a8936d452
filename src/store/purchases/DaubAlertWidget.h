#pragma once

#include "engine/base/Ref.h"

namespace tarnwick {
class TWPopupScreen;
class TWSalesVO;
} // namespace tarnwick

namespace sunnyCove {

/// The cart of daub-alert time priced in coins, for a cart sale.
class DaubAlertWidget {
public:
    static Ref<tarnwick::TWPopupScreen> Create(tarnwick::TWSalesVO* sale, bool isPopup);
};

} // namespace sunnyCove
