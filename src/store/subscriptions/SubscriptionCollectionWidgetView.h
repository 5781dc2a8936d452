#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>

namespace tarnwick {
class TWButton;
}

namespace velisto {

class TWBMFontLabel;

/// The lobby's subscription button, with one face at a time: subscribe (no subscription yet; opens its sale), collect
/// (today's coins wait; claims them, and the calendar follows) and next bonus (the countdown; opens the calendar). It
/// follows the calendar state that the player service keeps.
class SubscriptionCollectionWidgetView : public TWWidgetView, public tarnwick::TWUserDataUIRefreshDelegate {
public:
    enum class Face { None = 0, Subscribe = 1, Collect = 2, NextBonus = 3 };

    static constexpr const char* kCalendarKey = "Key1";
    static constexpr int kRefreshUpdates = 60;

    SubscriptionCollectionWidgetView();

    void OnInitcompleted() override { SwitchView(); }
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    void SwitchView();
    void ArrangeLayoutObjects();
    void ResetLayoutObjects();
    void OnSubscribeButtonClicked();
    void OnCollectButtonClicked();
    void OnSubscriptionCalendarShowButtonClicked();

    Face getFace() const { return face; }
    bool getCalendarFetchRequested() const { return calendarFetchRequested; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    void TrackButton(const std::string& label) const;
    void RequestCalendar();

    Face face = Face::None;
    int updateCountdown = 1;
    std::int64_t remainingSeconds;
    bool calendarFetchRequested = false;
    Weak<TWBMFontLabel> bonusLabel;
    Weak<TWBMFontLabel> saleTimerLabel;
    Weak<VLSBasicObject> collectAnimation;
    Weak<VLSBasicObject> subscribeAnimation;
    Weak<tarnwick::TWButton> subscribeButton;
    Weak<tarnwick::TWButton> collectButton;
    Weak<tarnwick::TWButton> calendarButton;
};

} // namespace velisto
