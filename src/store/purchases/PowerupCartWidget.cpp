/*
 * Builds the power-up store popup for a cart sale, passing both arguments on unchanged.
 */
#include "store/purchases/PowerupCartWidget.h"

#include "store/screens/PowerUpViewPopup.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> PowerupCartWidget::Create(tarnwick::TWSalesVO* sale, bool isPopup) {
    return MakeRef<PowerUpViewPopup>(sale, isPopup);
}

} // namespace sunnyCove
