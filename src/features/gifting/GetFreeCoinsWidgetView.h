#pragma once

#include "features/gifting/GetFreeCoinsWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {
class TWButton;
}

namespace velisto {

class GetFreeCoinsWidgetController;
class TWBMFontLabel;

/// A free-coins tile: the amount, its caption and worth, an info text and the button that starts the offer. A tapped
/// button comes back after a while unless the offer was claimed meanwhile.
class GetFreeCoinsWidgetView : public TWWidgetView {
public:
    static constexpr int kRearmUpdates = 200;

    GetFreeCoinsWidgetView() : TWWidgetView("GetFreeCoinsWidget") {}

    void OnInitcompleted() override { ArrangeWidgetElements(); }
    void OnViewUpdate() override;

    void ArrangeWidgetElements();
    void OnEndAnimation(FreeCoinsWidgetType kind);
    /// Shows the widget as claimed and disables its buttons.
    void OnRewardClaimed();
    void OnEmailConnectBtnTap();
    void OnClubGbtnTap();
    /// The player-card connect: only its analytics.
    void OnPlayerConnectBtnTap();
    // No tile of this app shows a video offer: these answer nothing.
    void OnWatchAdBtnTap() {}
    void OnVideoAdRecieved() {}
    void ToggleViewButton() {}

    /// The worth as shown: the store's local price of the pack, or the configured worth in dollars.
    static std::string WorthText(const GetFreeCoinsWidgetModel& model);

    bool getTapPending() const { return tapPending; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    FreeCoinsWidgetType Kind() const;
    GetFreeCoinsWidgetController* Controller() const;
    void SetClaimed(tarnwick::TWButton* button, bool claimed);

    Weak<tarnwick::TWButton> connectButton;
    Weak<tarnwick::TWButton> linkButton;
    Weak<VLSBasicObject> claimedMarker;
    Weak<VLSBasicObject> background;
    Weak<VLSBasicObject> shine;
    Weak<VLSBasicObject> glow;
    Weak<TWBMFontLabel> amountLabel;
    Weak<TWBMFontLabel> captionLabel;
    Weak<TWBMFontLabel> worthCaptionLabel;
    Weak<TWBMFontLabel> worthValueLabel;
    bool tapPending = false;
    int rearmCountdown = kRearmUpdates;
};

} // namespace velisto
