#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>
#include <string>

namespace velisto {
class TWBMFontLabel;
class VLSBasicObject;
} // namespace velisto

namespace tarnwick {

class TWDigitIncrementerLabel;

/// The prize of a collected challenge: its coins, its weekly points and the objective it was for.
class DailyChallengePrizeWidgetModel : public velisto::TWWidgetModel {
public:
    DailyChallengePrizeWidgetModel(std::int64_t coins, std::int64_t points, std::string objectiveId);

    void SetFlyFromPoint(EnginePoint point) { flyFrom = point; }
    EnginePoint GetFlyFromPoint() const { return flyFrom; }
    void SetCollectCompleteFunction(Callback function) { collectComplete = std::move(function); }
    void NotifyCollectComplete() const { collectComplete(); }
    std::int64_t GetWinCoins() const { return coins; }
    std::int64_t GetWinPoints() const { return points; }
    const std::string& GetObjectiveId() const { return objectiveId; }
    std::string GetWinPointsForView() const;

private:
    std::int64_t coins;
    std::int64_t points;
    std::string objectiveId;
    EnginePoint flyFrom;
    Callback collectComplete;
};

/// Counts the coins up, opens the gift, flies the coins to the HUD and hands back to its popup.
class DailyChallengePrizeWidgetView : public velisto::TWWidgetView {
public:
    explicit DailyChallengePrizeWidgetView(std::string name) : TWWidgetView(std::move(name)) {}

    void OnInitcompleted() override;
    void OnViewUpdate() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    DailyChallengePrizeWidgetModel& Prize() const { return *GetModel<DailyChallengePrizeWidgetModel>(); }
    void StartDelayCompleted();
    void GiftAnimationUpdate(float frame);
    void GiftAnimationCompleted();

    Weak<velisto::VLSBasicObject> giftBox;
    Weak<TWDigitIncrementerLabel> coinsLabel;
};

/// All the day's challenges done (type 2), or the day over (type 4).
class AllDCCompletedWidgetModel : public velisto::TWWidgetModel {
public:
    explicit AllDCCompletedWidgetModel(int popupType);

    void SetTimeUpFunction(Callback function) { timeUp = std::move(function); }
    void NotifyTimeUp() const { timeUp(); }
    int GetPopupType() const { return popupType; }

private:
    int popupType;
    Callback timeUp;
};

/// Counts the day's last seconds down, once every 60 frames, and tells its popup at zero.
class AllDCCompletedWidgetView : public velisto::TWWidgetView {
public:
    explicit AllDCCompletedWidgetView(std::string name) : TWWidgetView(std::move(name)) {}

    void OnViewUpdate() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    Weak<velisto::TWBMFontLabel> timeLabel;
    std::int64_t remainingSeconds = 0;
    int updateCounter = 0;
};

/// The week's mega challenge reached: its reward.
class MegaChallengeCompletedWidgetModel : public velisto::TWWidgetModel {
public:
    explicit MegaChallengeCompletedWidgetModel(std::string reward);

    const std::string& GetReward() const { return reward; }
    std::string GetRewardText() const { return reward + "Text"; }

private:
    std::string reward;
};

class MegaChallengeCompletedWidgetView : public velisto::TWWidgetView {
public:
    explicit MegaChallengeCompletedWidgetView(std::string name) : TWWidgetView(std::move(name)) {}

    void OnInitcompleted() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
};

} // namespace tarnwick
