#include "features/social/FacebookSyncRewardPopup.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> FacebookSyncRewardPopup::Create(std::int64_t /*reward*/) {
    NOT_BUILT_YET("FacebookSyncRewardPopup::Create");
    return nullptr;
}

} // namespace sunnyCove
