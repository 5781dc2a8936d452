#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace tarnwick {
class TWPopupScreen;
}

namespace sunnyCove {

/// The players-club support popup, with the help on linking a club number.
class GClubSupport {
public:
    /// The key names the section of the support pages that it opens.
    static Ref<tarnwick::TWPopupScreen> Create(const std::string& supportKey);
};

} // namespace sunnyCove
