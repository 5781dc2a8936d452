#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "engine/base/Geometry.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <cstdint>

namespace velisto {
class TWBMFontLabel;
}

namespace tarnwick {

/// The calendar of a subscription, in the popup "SubscriptionSaleCalendarPopup": a tile a day, the daily amount, the
/// time left and the trial or active badge. While it is open it keeps today recorded on the player service and
/// rebuilds itself from each reply; when today's reward is due it flies the coins from today's tile to the HUD and
/// credits them. It closes itself once the subscription ends or its interruption notice must be shown instead.
class SubscriptionSaleCalendarWidget : public velisto::TWWidgetView,
                                       public velisto::TWWidgetViewParentWrapper,
                                       public TWUserDataUIRefreshDelegate {
public:
    static constexpr const char* kLayout = "SubscriptionSaleCalendarWidget_layout_widget";
    static constexpr const char* kTileLayout = "SubscriptionSaleCalendarTileWidget_layout_widget";
    static constexpr const char* kFontConfig = "SubscriptionSaleFontConfig.json";
    static constexpr int kTilesPerRow = 8;
    static constexpr int kCoinFlyDelay = 80;
    static constexpr int kDayRequestInterval = 1800;
    static constexpr int kRetryDelay = 1800;
    static constexpr int kExpiryRefetchInterval = 1000;

    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    SubscriptionSaleCalendarWidget();

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void Draw() override;
    void ClosingParent() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    void ShowCoinsFly();
    void OnTOSButtonClicked();
    void OnInfoButton();

    bool getDayRequestInFlight() const { return dayRequestInFlight; }
    bool getClosing() const { return closing; }
    EnginePoint getCoinFlyOrigin() const { return coinFlyOrigin; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void BuildTiles(const velisto::LayoutEntry& entry);
    void CloseHost();
    void SetHostTouch(bool enabled);
    void SendDayRequest();
    void Report(const std::string& action) const;

    int secondTick = 1;
    std::int64_t remainingSeconds;
    bool coinFlyShown = false;
    /// The calendar has been on show: a copy built and dropped before it is shown counts no day.
    bool updated = false;
    /// The server has been asked, once, which day it is.
    bool todayAsked = false;
    Weak<velisto::TWBMFontLabel> timerLabel;
    EnginePoint coinFlyOrigin{};
    int coinFlyDelay = kCoinFlyDelay;
    bool dayRequestInFlight = false;
    int retryCountdown = 0;
    bool closing = false;
    int expiryRefetchCountdown = 0;
    std::int64_t subscriptionEndTime;
    int dayRequestCountdown = -1;
};

} // namespace tarnwick
