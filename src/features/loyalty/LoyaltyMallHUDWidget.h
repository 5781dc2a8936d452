#pragma once

#include "lobby/screens/MessageBubbleWidget.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

class LoyaltyMallHUDWidgetModel : public velisto::TWWidgetModel {};

/// The main lobby's button into the loyalty mall, with the player's points.
class LoyaltyMallHUDWidget : public velisto::TWWidgetView, public MessageBubbleDelegate {
public:
    LoyaltyMallHUDWidget() : TWWidgetView("LoyaltyMallHUDWidget") {}

    void OnViewUpdate() override;
    void ButtonClicked() override {}
    void RemovedMessageBubble() override;
};

} // namespace tarnwick
