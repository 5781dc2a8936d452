#pragma once

#include "lobby/screens/MessageBubbleWidget.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>

namespace velisto {
class VLSBasicObject;
class TWBMFontLabel;
} // namespace velisto

namespace tarnwick {

class LoyaltyMallHUDWidgetModel : public velisto::TWWidgetModel {
public:
    static constexpr const char* kFontConfig = "LoyaltyMallHUDWidgetFontConfig.json";

    LoyaltyMallHUDWidgetModel() { fontConfigFile = kFontConfig; }

    /// Up to six digits with commas; from a million on, millions with two decimals and "M", or whole millions with
    /// commas when the decimals are "00" (1,999,999 reads "2M") or there are more than three digits before them.
    static std::string GetFormattedReward(std::int64_t points);

    std::int64_t points = 0;
};

/// The main lobby's button into the loyalty mall, with the player's points. While the mall's unlock is due to be
/// announced a tap starts that instead.
class LoyaltyMallHUDWidget : public velisto::TWWidgetView, public MessageBubbleDelegate {
public:
    static constexpr int kAnimationPause = 300;

    LoyaltyMallHUDWidget() : TWWidgetView("LoyaltyMallHUDWidget") {}

    void OnNotifyUIUpdate(const std::string& text) override;
    /// Asks the player service for the player's points, which play earns on the server.
    void OnViewLoad() override;
    void OnViewUpdate() override;
    void ButtonClicked() override;
    void RemovedMessageBubble() override;
    void OnGoButtonClicked();
    /// The address of the mall, signed now, with the player's balance.
    static std::string LaunchUrl();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    /// Shows the player's points whenever the player service has heard a new figure.
    void ShowLatestPoints();

    Weak<velisto::VLSBasicObject> animation;
    Weak<velisto::TWBMFontLabel> pointsLabel;
    int animationCountdown = kAnimationPause;
    std::int64_t shownPoints = 0;
    Weak<MessageBubbleWidget> messageBubble;
    velisto::Owned<MessageBubbleWidget> retiredBubble;
};

} // namespace tarnwick
