#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

class HBCollectRewardViewDelegate : public virtual CallbackTarget {
public:
    virtual void OnCollectButtonClick() = 0;
};

class HBCollectRewardModel : public TWWidgetModel {
public:
    explicit HBCollectRewardModel(std::int64_t amount = 0) : amount(amount) {}

    std::int64_t amount;
};

/// The face of the hourly bonus while it is due: the amount and a button.
class HBCollectRewardView : public TWWidgetView {
public:
    HBCollectRewardView(std::string name, HBCollectRewardViewDelegate* delegate);

    /// A hidden face ignores both.
    void EnableTouch() override;
    void DisableTouch() override;

    /// The button's centre on the screen.
    EnginePoint GetColletOrgin() const;
    void RefreshHourlyBonusAmount(std::int64_t amount);

    /// Adds the art that stands beside a countdown. Set it before the model.
    void setWatchAdWithTimerEnabledRewardView(bool enabled) { watchAdWithTimer = enabled; }
    bool getWatchAdWithTimerEnabledRewardView() const { return watchAdWithTimer; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    std::string AmountText() const;
    void OnCollectButtonClick();

    Weak<HBCollectRewardViewDelegate> delegate;
    Weak<tarnwick::TWButton> collectButton;
    bool watchAdWithTimer = false;
};

} // namespace velisto
