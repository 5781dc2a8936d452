#include "store/screens/PurchaseSuccessPopup.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> PurchaseSuccessPopup::Create(std::int64_t, std::int64_t, std::int64_t,
                                                          const tarnwick::VIPBonusData&, const tarnwick::VIPStatus&,
                                                          const std::string&, bool, std::int64_t, std::int64_t, bool,
                                                          bool, bool, bool, bool) {
    NOT_BUILT_YET("PurchaseSuccessPopup::Create");
    return nullptr;
}

} // namespace sunnyCove
