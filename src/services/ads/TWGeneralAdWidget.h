#pragma once

#include "engine/base/Weak.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

#include <ctime>
#include <vector>

namespace tarnwick {

class TWAdActionTriggeredDelegate;
class TWButton;

/// Told by the watch-ad widget that the popup is to close.
class TWGeneralAdWidgetDelegate : public virtual CallbackTarget {
public:
    ~TWGeneralAdWidgetDelegate() override = default;
    virtual void CloseButtonClicked() = 0;
};

/// What the watch-ad widget shows: texts, an optional countdown and the rewards with the slot of each.
class TWGeneralAdWidgetModel : public velisto::TWWidgetModel {
public:
    TWGeneralAdWidgetModel();

    /// Without "timer" there is no countdown.
    void InitWithDictionary(EngineDictionary* data);
    /// Seconds left; 0 once the countdown has stopped.
    long GetRemainingTime() const;

    bool timerRunning = true;
    std::time_t createdAt = 0;
    std::string title;
    std::string subTitle;
    std::string preTimerText;
    long timer = -1;
    Ref<EngineDictionary> rewards;
    Ref<EngineDictionary> rewardPriority;
};

/// The watch-ad popup's content: title, rewards, countdown, a continue button (watch or collect) and a close button.
/// It reports the player's choice, or the countdown's end, once to its action delegate and then asks its popup to
/// close: whichever of continue, close, the back key and the time-out comes first is the only one that acts.
class TWGeneralAdWidget : public velisto::TWWidgetView {
public:
    enum PopupType { ConfirmationPopup = 0, RewardPopup = 1, AdUnavailablePopup = 2, MaxAdLimitPopup = 3 };

    static constexpr const char* kWidgetName = "GeneralAdWidget";
    static constexpr const char* kFontConfig = "TWShowAdGeneral_Font_Config.json";
    /// The type of the last widget built; the buttons' analytics read it.
    static int adPopupType;

    explicit TWGeneralAdWidget(TWGeneralAdWidgetDelegate* widgetDelegate, TWAdActionTriggeredDelegate* actionDelegate);

    static velisto::Owned<TWGeneralAdWidget> CreateWidget(EngineDictionary* data,
                                                          TWGeneralAdWidgetDelegate* widgetDelegate,
                                                          TWAdActionTriggeredDelegate* actionDelegate, int popupType);
    /// The layout of a popup type; empty for an unknown one.
    static std::string LayoutFor(int popupType);
    /// "ad_unavailable" or "max_ad_limit" for the popups that say no video can play; else empty.
    static std::string AnalyticsActionFor(int popupType);
    /// A "gui" event of the popup types that have one.
    static void ReportAnalytics(const std::string& label);
    /// The seconds field of the countdown: 75 seconds show as 15.
    static std::string FormatTimeForDisplay(long seconds);

    void OnInitcompleted() override;
    void OnViewUpdate() override;

    void ContinueAction();
    void CloseButtonClicked();
    void TimedOut();
    void HandleBackButton() { CloseButtonClicked(); }
    int GetIndexForReward(const std::string& rewardKey) const;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    /// The first answer only: later ones, and those while the popup closes, do nothing.
    bool TakeAnswer();
    void DisableButtons();
    /// The centre of the continue button, in whole points; the close button's without one.
    std::pair<int, int> ContinuePoint() const;
    void ShowReward(const std::string& key, std::int64_t amount, bool single);
    TWGeneralAdWidgetModel* Model() const;

    bool timedOut = false;
    bool answered = false;
    std::vector<velisto::TWBMFontLabel*> rewardTypeLabels;
    std::vector<velisto::TWBMFontLabel*> rewardLabels;
    std::vector<velisto::VLSDrawable*> rewardIcons;
    std::vector<velisto::VLSDrawable*> singleRewardIcons;
    velisto::TWBMFontLabel* timerLabel = nullptr;
    TWButton* continueButton = nullptr;
    TWButton* closeButton = nullptr;
    Weak<TWGeneralAdWidgetDelegate> widgetDelegate;
    Weak<TWAdActionTriggeredDelegate> actionDelegate;
    velisto::VLSDrawable* singleRewardBackground = nullptr;
    velisto::VLSDrawable* combinationRewardBackground = nullptr;
};

} // namespace tarnwick
