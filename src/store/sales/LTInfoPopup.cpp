#include "store/sales/LTInfoPopup.h"

#include "foundation/NotBuiltYet.h"
#include "store/sales/LTEMEventVO.h"

namespace sunnyCove {

LTInfoPopup::LTInfoPopup(tarnwick::LTEMEventVO* event) : currentLtemVO(event) {}

void LTInfoPopup::LoadContent() {
    TWPopupScreen::LoadContent();
    NOT_BUILT_YET("LTInfoPopup::LoadContent");
}

} // namespace sunnyCove
