#pragma once

#include "core/FeatureDelegates.h"
#include "ui/widgets/TWWidgetController.h"

namespace velisto {

/// Collects the hourly bonus on the server, trying three times, and tells the app. It hears the answer only while it
/// is registered with the widgets manager.
class HourlyBonusController : public TWWidgetController {
public:
    /// The currency of every collect request.
    static constexpr int biHourlyRewardCurrency = 0;

    HourlyBonusController(TWWidgetModel* model, TWWidgetView* view, std::string name,
                          HourlyBonusControllerDelegate* delegate)
        : TWWidgetController(model, view, std::move(name)), delegate(delegate) {}

    void OnControllerAdded() override;
    void OnControllerRemoved() override;
    void ControllerUpdate(long long elapsed);

    void OnCollectButtonClick();
    void WatchAD();
    void TakeSurvey();
    void OnTimerFinish();

    HourlyBonusControllerDelegate* GetDelegate() const { return delegate; }
    EnginePoint getCollectionOrigin() const { return collectionOrigin; }
    void setCollectionOrigin(EnginePoint origin) { collectionOrigin = origin; }

private:
    void RequestPayout();
    void HourlyBonusCollect(EngineObject* result);

    Weak<HourlyBonusControllerDelegate> delegate;
    int retryCount = 0;
    /// Results that come while no tap of this widget waits are someone else's.
    bool collecting = false;
    EnginePoint collectionOrigin;
};

} // namespace velisto
