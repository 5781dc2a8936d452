#pragma once

#include "features/bonuses/hourly/HBCollectRewardView.h"
#include "features/bonuses/hourly/HBTimerView.h"

namespace velisto {

class HourlyBonusControllerDelegate;

/// The hourly bonus in the lobby's HUD, 150 by 50 points. It shows one of two faces: the countdown or the button.
class HourlyBonusView : public TWWidgetView, public HBTimerViewDelegate, public HBCollectRewardViewDelegate {
public:
    using TWWidgetView::TWWidgetView;

    /// A ready widget on an `HourlyBonusModel`. Its controller is registered as `name` + "Container" and goes with it.
    static Owned<HourlyBonusView> Create(const std::string& name, std::unique_ptr<TWWidgetModel> model,
                                         HourlyBonusControllerDelegate* delegate);

    void OnInitcompleted() override;
    void OnViewUpdate() override;

    /// The next update shows the face that fits the new end time.
    void RefreshHourlyBonus(std::int64_t amount, bool adAvailable);
    void SwitchTimerView(bool adAvailable);
    /// Enables the video button again.
    void HandleWatchAdButton();
    /// Keeps the countdown beside the video offer. Set it before the model.
    void SetWatchAdWithTimerEnabled(bool enabled) { watchAdWithTimer = enabled; }

    // From the controller.
    void OnCollectSuccess();
    void OnCollectFail();

    // From the faces.
    void OnTimerFinish() override;
    void WatchAD() override;
    void SwitchView() override;
    void OnCollectButtonClick() override;

private:
    void ShowTimerFace();

    Weak<HBTimerView> timerView;
    Weak<HBCollectRewardView> collectView;
    bool timerShown = true;
    bool refreshPending = false;
    bool switchPending = false;
    bool watchAdWithTimer = false;
};

} // namespace velisto
