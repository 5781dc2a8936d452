#include "store/sales/TWSalePopup.h"

#include "foundation/NotBuiltYet.h"
#include "store/sales/TWSalesVO.h"

namespace tarnwick {

TWSalePopup::TWSalePopup(TWSalesVO* sale, int triggerType, std::string source)
    : triggerType(triggerType), source(std::move(source)), salesVo(sale) {}

void TWSalePopup::LoadContent() {
    TWPopupScreen::LoadContent();
    NOT_BUILT_YET("TWSalePopup::LoadContent");
}

} // namespace tarnwick
