#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace tarnwick {
class TWPopupScreen;
}

namespace sunnyCove {

/// Shown in place of a purchase while coin purchases are switched off.
class PurchaseDisabledPopup {
public:
    /// The source tells what the player asked for: "purchase_cart", "sale", "ooc" or "loc".
    static Ref<tarnwick::TWPopupScreen> Create(const std::string& source);
};

} // namespace sunnyCove
