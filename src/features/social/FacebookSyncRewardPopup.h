#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

namespace tarnwick {
class TWPopupScreen;
}

namespace sunnyCove {

/// Offers a reward for connecting the social-network account.
class FacebookSyncRewardPopup {
public:
    static Ref<tarnwick::TWPopupScreen> Create(std::int64_t reward);
};

} // namespace sunnyCove
