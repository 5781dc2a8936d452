#include "features/leaderboards/TRAnnouncementPopup.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

Ref<TWPopupScreen> TRAnnouncementPopup::Create(const std::string&, bool, const std::string&) {
    NOT_BUILT_YET("TRAnnouncementPopup::Create");
    return nullptr;
}

} // namespace tarnwick
