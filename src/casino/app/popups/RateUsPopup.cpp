/*
 * Hosts the rating widget with the configured store address and, as its delegate, closes when the
 * widget reports completion.
 */
#include "casino/app/popups/RateUsPopup.h"

#include "casino/CasinoAccess.h"
#include "foundation/TreeReaders.h"

namespace sunnyCove {

void RateUsPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    const std::string storeUrl = tree::Text(whitelabel::GameData().getGameConfig(), "forceUpdateUrl");
    AddTouchableWidget(velisto::RateUsWidgetView::Create(storeUrl, this));
}

} // namespace sunnyCove
