#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

class HBTimerViewDelegate : public virtual CallbackTarget {
public:
    virtual void OnTimerFinish() = 0;
    virtual void WatchAD() = 0;
    /// Time remains.
    virtual void SwitchView() = 0;
};

class HBTimerModel : public TWWidgetModel {
public:
    HBTimerModel(std::int64_t endTime, bool adAvailable) : endTime(endTime), adAvailable(adAvailable) {}

    /// Both in server seconds.
    std::int64_t endTime;
    std::int64_t loadedTime = 0;
    bool adAvailable;
};

/// The face of the hourly bonus while it is not due: a countdown, or the offer of a video in its place.
class HBTimerView : public TWWidgetView {
public:
    HBTimerView(std::string name, HBTimerViewDelegate* delegate);

    /// "05:07:09", and from a day on "1 DAY" or "3 DAYS".
    static std::string FormatTimeForDisplay(std::int64_t seconds);

    void OnInitcompleted() override { ShowOfferOrCountdown(); }
    void OnViewLoad() override;
    /// A hidden face ignores both.
    void EnableTouch() override;
    void DisableTouch() override;

    /// Writes the countdown, and tells the delegate whether time remains.
    void SetTimer();
    /// The seconds that are left.
    std::int64_t UpdateTime(bool suppressFinish);
    void RefreshHBTime();
    void SwitchTimerView(bool adAvailable);
    /// Enables the video button again.
    void HandleWatchAdButton();

    /// Keeps the countdown beside the offer. Set it before the model.
    void setWatchAdWithTimerEnabledTimerView(bool enabled) { watchAdWithTimer = enabled; }
    bool getWatchAdWithTimerEnabledTimerView() const { return watchAdWithTimer; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;
    void DrawChildren() override;

private:
    VLSDrawable* AddCloseArt(const LayoutEntry& entry);
    VLSDrawable* AddTimerWidget(const LayoutEntry& entry);
    void ShowOfferOrCountdown();
    void WatchAD();

    Weak<HBTimerViewDelegate> delegate;
    Weak<VLSDrawable> timerBase;
    Weak<VLSDrawable> timerLabel;
    Weak<VLSDrawable> closeArt;
    Weak<VLSDrawable> videoIcon;
    Weak<VLSDrawable> clock;
    Weak<tarnwick::TWButton> videoButton;
    bool watchAdWithTimer = false;
};

} // namespace velisto
