#pragma once

#include "casino/app/popups/SCCPopupScreen.h"
#include "services/support/RateUsWidget.h"

namespace sunnyCove {

/// The popup in which the rate-us flow runs. It closes when the flow is complete.
class RateUsPopup : public SCCPopupScreen, public velisto::RateUsWidgetViewDelegate {
public:
    void LoadContent() override;
    void NotifyRatingFlowComplete() override { ClosePopUp(); }
};

} // namespace sunnyCove
