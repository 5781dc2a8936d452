#pragma once

#include "engine/base/Ref.h"

namespace tarnwick {
class TWPopupScreen;
class TWSalesVO;
} // namespace tarnwick

namespace sunnyCove {

/// The coin store of a cart sale.
class CoinsViewPopup {
public:
    static Ref<tarnwick::TWPopupScreen> Create(tarnwick::TWSalesVO* sale, bool isPopup);
};

} // namespace sunnyCove
