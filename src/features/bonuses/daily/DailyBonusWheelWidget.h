#pragma once

#include "features/bonuses/daily/DailyBonusDelegates.h"
#include "features/bonuses/daily/TWSpinWheel.h"

namespace tarnwick {
class TWAnimationSequenceV2;
class TWButton;
} // namespace tarnwick

namespace velisto {

/// The daily bonus's wheel: its wedges' records and the level's factor on their amounts.
class DailyBonusWheelWidgetModel : public TWWidgetModel {
public:
    explicit DailyBonusWheelWidgetModel(int bonusMultiplier) : bonusMultiplier(bonusMultiplier) {}

    int getBonusMultplier() const { return bonusMultiplier; }
    const WheelData& getWheelDataDict() const { return wheelData; }
    void setWheelDataDict(WheelData data) { wheelData = std::move(data); }
    /// Keys the rows by their "id".
    void SetWheelDataFromSheet(const EngineObject* rows);

private:
    int bonusMultiplier;
    WheelData wheelData;
};

/// The framed wheel of the daily bonus, with its pointer, title and the buttons that stop a spin early. It decides
/// when the wheel turns and for how long; the wheel itself stops on the server's wedge.
class DailyBonusWheelWidgetView : public TWWidgetView, public TWSpinWheelWidgetDelegate {
public:
    static constexpr const char* kTitleAnimationFile = "DailyBonusTitleAnimV2Config.json";

    DailyBonusWheelWidgetView(DailyBonusWidgetDelegate* delegate, std::string name);
    ~DailyBonusWheelWidgetView() override;

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void TWSpinWheelGameOver(std::int64_t payout, tarnwick::TWCurrencyType currency, bool quickStopped,
                             int wedgeIndex) override;

    /// The spin starts on the refresh where the delay runs out; a delay of 0 counts as 1.
    void StartSpinIn(unsigned delay, int frames);
    /// Also what both buttons do.
    void StopSpinAbruptly();
    void TriggerMultiplierTransition(int multiplier);
    void SetTitleAnimation();
    void SetLabelAnimation();
    void ResetLabelAnimation();
    int GetStatus() const;
    void SetStatus();
    TWSpinWheelView* GetWheel() const { return wheel; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    VLSDrawable* AddDecoration(const LayoutEntry& entry, Weak<VLSBasicObject>& into);
    VLSDrawable* AddWheel(const LayoutEntry& entry);
    tarnwick::TWButton* AddStopButton(const LayoutEntry& entry);
    void CountDownToSpin();
    void PlayQuickStop();
    void TitleAnimationCompleted();

    Weak<DailyBonusWidgetDelegate> delegate;
    int spinFrames = 100;
    unsigned startCountdown = 0;
    Weak<TWSpinWheelView> wheel;
    Weak<VLSBasicObject> quickStopAnimation;
    Weak<tarnwick::TWButton> quickStopButton;
    Weak<tarnwick::TWButton> closeButton;
    Weak<VLSBasicObject> frame;
    Weak<VLSBasicObject> ring;
    Weak<VLSBasicObject> point;
    Weak<VLSBasicObject> title;
    Ref<tarnwick::TWAnimationSequenceV2> sequencer;
};

class DailyBonusWheelWidgetController : public TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
};

} // namespace velisto
