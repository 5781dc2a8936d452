#pragma once

#include "data/config/TWBasicVO.h"
#include "engine/base/Weak.h"
#include "features/bonuses/daily/TWCurrencyType.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {
class TWAnimationSequenceV2;
class TWNumberIncrementerLabel;
} // namespace tarnwick

namespace velisto {

/// One wedge of a wheel's sheet, keyed "Segment_00", "Segment_01" and on by its place on the wheel.
class TWSpinWheelPayoutVO : public tarnwick::TWReadOnlyVO {
public:
    /// "Segment_07" for 7.
    static std::string KeyFor(int position);

    void SetVOVariables() override;

    std::string id;
    int index = 0;
    std::int64_t payout = 0;
    tarnwick::TWCurrencyType type = tarnwick::TWCurrencyType::Primary;
    float weight = 0;
    float weight2x = 0;
    /// Not in the sheet: the wheel's own factor.
    int multiplier = 1;
};

using WheelData = tarnwick::VOMap<TWSpinWheelPayoutVO>;

/// Hears when a wheel stops.
class TWSpinWheelWidgetDelegate : public virtual CallbackTarget {
public:
    virtual void TWSpinWheelGameOver(std::int64_t payout, tarnwick::TWCurrencyType currency, bool quickStopped,
                                     int wedgeIndex) = 0;
    /// The wheel builds its wedges itself.
    virtual TWWidgetView* TWCreateWheelWedgeView() { return nullptr; }
};

class TWSpinWheelModel : public TWWidgetModel {
public:
    explicit TWSpinWheelModel(WheelData wheelData);

    const WheelData& getWheelData() const { return wheelData; }
    void setWheelData(WheelData data) { wheelData = std::move(data); }
    int GetWedgeCount() const { return wedgeCount; }
    /// Another winning wedge, counted from the stop wedge; at most half the wheel away.
    bool AddWinPositions(int offset);
    const std::vector<int>& GetWinOffsets() const { return winOffsets; }

    int bonusMultiplier = 1;

private:
    WheelData wheelData;
    int wedgeCount;
    std::vector<int> winOffsets{0};
};

class TWWheelWedgeModel : public TWWidgetModel {
public:
    explicit TWWheelWedgeModel(TWSpinWheelPayoutVO* record) : record(record) {}

    TWSpinWheelPayoutVO* getWheelPayoutVO() const { return record; }
    void setWheelPayoutVO(TWSpinWheelPayoutVO* newRecord) { record = newRecord; }
    std::int64_t GetPayout() const { return record ? record->payout * record->multiplier : 0; }
    tarnwick::TWCurrencyType GetCurrencyType() const {
        return record ? record->type : tarnwick::TWCurrencyType::Primary;
    }

private:
    Ref<TWSpinWheelPayoutVO> record;
};

/// One wedge: its amount, which can count up to a new one, its currency's mark and the glow of a win.
class TWWheelWedgeView : public TWWidgetView {
public:
    static constexpr const char* kLayout = "SpinWheelWedge_layout_widget";

    using TWWidgetView::TWWidgetView;

    void OnInitcompleted() override { SetBonusVal(); }
    void OnViewUpdate() override;
    /// The wheel's animations fade the amount and start its count through these.
    void SetAlpha(float alpha) override;
    void SetAnimated(bool animated) override;

    void SetBonusVal();
    void HighlightWin();
    void ResetWedge();
    /// The wedge pays the new amount at once; its label counts up to it once started.
    void SetBonusExtraMultiplier(int multiplier);
    void StartRollUpAnim();
    std::int64_t getPayout() const { return payout; }
    void setPayout(std::int64_t value) { payout = value; }
    float getWedgeAngle() const { return wedgeAngle; }
    void setWedgeAngle(float angle) { wedgeAngle = angle; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    static constexpr int kRollUpSteps = 30;

    VLSDrawable* AddAmountLabel(const LayoutEntry& entry);
    void ShowAmount(std::int64_t amount);

    Weak<tarnwick::TWNumberIncrementerLabel> amountLabel;
    Weak<VLSBasicObject> winGlow;
    std::int64_t payout = 0;
    float wedgeAngle = 0;
};

/// A wheel of wedges that turns to the wedge it is told, lights the win and reports it. It draws nothing itself.
class TWSpinWheelView : public TWWidgetView {
public:
    static constexpr const char* kLayout = "SpinWheel_layout_widget";
    static constexpr const char* kAnimationFile = "WheelWedgeAnimV2Config.json";
    static constexpr int kStatusNone = 0;
    static constexpr int kStatusTitleEnded = 1;
    static constexpr int kStatusLabelsEnded = 4;

    /// A direction of -1 turns clockwise. The offset, in degrees, turns every wedge back.
    TWSpinWheelView(TWSpinWheelWidgetDelegate* delegate, std::string name, int direction, float angleOffset);
    ~TWSpinWheelView() override;

    void OnInitcompleted() override;
    void OnViewUpdate() override;

    /// To the wedge of today's daily bonus.
    void StartSpinWithWinGeneration(int frames);
    void StartSpinWithCustomWin(int frames, int wedgeIndex);
    void TriggerSpinWheelQuickStop();
    void ResetWheel();
    void SetBonusExtraMultiplier(int multiplier);
    /// In degrees, always the same way round: 0 up to one wedge short of a turn.
    float GetRotationForWedgeIndex(int wedgeIndex) const;
    void SetWedgeLabelAnimation();
    void ResetWedgeLabelAnimation();
    void TitleAnimationStatus() { status = kStatusTitleEnded; }
    void SetStatus() { status = kStatusNone; }
    int GetStatus() const { return status; }
    bool IsIdle() const { return idle; }
    int GetCurrentWedge() const { return currentWedge; }
    /// Null where the wheel's data has no record.
    TWWheelWedgeView* GetWedge(int position) const;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    static constexpr float kSpinOvershoot = 0.48f;
    static constexpr float kExtraTurns = 720;

    void BuildWedges(const LayoutEntry& entry);
    void AddWedge(int position, const LayoutEntry& entry);
    int WedgeAt(int offset) const;
    void OnSpinCompleted();
    void SetWedgeLabelAnimationCompleted() { status = kStatusLabelsEnded; }
    void ResetWedgeLabelAnimationCompleted() {}

    Weak<TWSpinWheelWidgetDelegate> delegate;
    int direction;
    float angleOffset;
    float wedgeAngle = 0;
    int currentWedge = 0;
    bool idle = true;
    bool spunBefore = false;
    bool quickStopped = false;
    unsigned spinSound = 0;
    int status = kStatusNone;
    Weak<VLSBasicObject> wheel;
    std::vector<Weak<TWWheelWedgeView>> wedges;
    Ref<tarnwick::TWAnimationSequenceV2> sequencer;
};

class TWSpinWheelController : public TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
};

} // namespace velisto
