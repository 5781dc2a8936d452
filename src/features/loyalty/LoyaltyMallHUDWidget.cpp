#include "features/loyalty/LoyaltyMallHUDWidget.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void LoyaltyMallHUDWidget::OnViewUpdate() { NOT_BUILT_YET("LoyaltyMallHUDWidget::OnViewUpdate"); }

void LoyaltyMallHUDWidget::RemovedMessageBubble() { NOT_BUILT_YET("LoyaltyMallHUDWidget::RemovedMessageBubble"); }

} // namespace tarnwick
