#pragma once

#include "display/screens/LayoutData.h"
#include "ui/popups/TWPopupScreen.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velisto {
class TWBMFontLabel;
class TWWidgetModel;
class TWWidgetView;
class VLSBasicObject;
class VLSParticleEmitter;
} // namespace velisto

namespace tarnwick {

class PlatformSoundManager;
class TWMeterObject;

/// What a challenge popup shows.
enum class DCPopupType { kList = 0, kPrize = 1, kAllCompleted = 2, kMegaCompleted = 3, kTimesUp = 4 };

/// The one popup of the daily challenges: the list, the prize of a collected challenge, the all-completed notice, the
/// mega challenge's reward or the times-up notice, around the week's meter, the day's countdown and the close and
/// info buttons. After a collect a star flies from the prize to the meter, which then fills.
class DailyChallengePopup : public TWPopupScreen {
public:
    explicit DailyChallengePopup(DCPopupType type);
    /// The prize of a collected challenge.
    DailyChallengePopup(std::int64_t coins, std::int64_t points, std::string objectiveId);
    /// The mega challenge's reward.
    explicit DailyChallengePopup(std::string rewardType);
    ~DailyChallengePopup() override;

    DCPopupType GetType() const { return type; }
    const std::string& GetObjectiveId() const { return objectiveId; }

    void LoadContent() override;
    void UnloadContent() override;
    void ScreenRevealed() override;
    void Update(std::int64_t milliseconds) override;
    void ClosePopUp() override;

    /// Builds the list again from the manager's rows.
    void ReloadDCWidget();
    void RemoveDCWidgets();
    /// The day or the week is over.
    void DCTimeUp();
    /// The prize has been collected: the star flies to the meter.
    void PlayCollectAnimations();
    /// The emitter's angle, in degrees, for a star that flies from one point to the other: 180 less the arc tangent of
    /// the drop over the run, less 180 again when that is above 180.
    static float StarAngle(EnginePoint from, EnginePoint to);
    /// Sets the week's meter up, and fills it towards the points collected.
    void ArrangeLayoutObjects();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void MakeContent(std::unique_ptr<velisto::TWWidgetModel> model, velisto::Owned<velisto::TWWidgetView> view);
    velisto::VLSDrawable* AddContent(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddMeter(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddDailyTimer(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddDaysLeft(const velisto::LayoutEntry& entry);
    void PlaceContent(const velisto::layoutData& box);
    void StepTimers();
    void CloseBtnCLicked();
    void InfoBtnClicked();
    void MeterTweenUpdate(float fill);
    void MeterTweenCompleted();
    void TweenUpdateYPoint(float y);
    void TweenUpdate(float x);
    void TweenCompleted();
    void ReportGUI(const std::string& action) const;

    DCPopupType type;
    std::string objectiveId;
    std::string rewardType;
    std::unique_ptr<PlatformSoundManager> sounds;
    std::int64_t dailySecondsLeft = 0;
    std::int64_t megaSecondsLeft = 0;
    int secondCounter = 60;
    velisto::layoutData widgetHolder;
    std::unique_ptr<velisto::TWWidgetModel> contentModel;
    velisto::Owned<velisto::TWWidgetView> unplacedContent;
    Weak<velisto::TWWidgetView> contentView;
    bool reopenList = false;
    bool infoClicked = false;
    bool collectInProgress = false;
    /// The content asked to go while it was being updated: it goes once the update has returned.
    bool removeContentAfterUpdate = false;
    EnginePoint starStart;
    EnginePoint starPosition;
    velisto::Owned<velisto::VLSParticleEmitter> unplacedStar;
    Weak<velisto::VLSParticleEmitter> starEmitter;
    Weak<TWMeterObject> meter;
    Weak<velisto::VLSBasicObject> meterBackground;
    Weak<velisto::VLSBasicObject> meterEnd;
    Weak<velisto::VLSBasicObject> rewardIcon;
    Weak<velisto::TWBMFontLabel> dailyTimer;
    Weak<velisto::TWBMFontLabel> daysLeft;
};

} // namespace tarnwick
