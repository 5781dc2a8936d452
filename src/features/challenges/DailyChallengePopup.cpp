/*
 * Runs the popup that holds the challenge list, a prize, or a message about finished challenges. A
 * constructor prepares the content's model and view, and LoadContent has them placed while the
 * layout is read. The mega challenge's meter then moves from the points last displayed to the
 * current ones; for a prize it waits until a star has flown to it. Update counts frames to step
 * both countdowns, and removes the content once the day has ended. Closing goes through
 * ClosePopUp, which decides whether the list is shown again.
 */
#include "features/challenges/DailyChallengePopup.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSGameLayer.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "display/text/TWBMFontLabel.h"
#include "display/tween/Tweener.h"
#include "features/challenges/DCAnalytics.h"
#include "features/challenges/DCPopupArtConfiguration.h"
#include "features/challenges/DailyChallengeListWidget.h"
#include "features/challenges/DailyChallengeResultWidgets.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/challenges/TWDailyChallengeRecords.h"
#include "foundation/ErrorReport.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/TreeReaders.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/device/PlatformSoundManager.h"
#include "ui/popups/PopupFrame.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWMeterObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {
namespace {

using velisto::LayoutEntry;
using Art = DCPopupArtConfiguration;

constexpr const char* kLayout = "DailyChallengePopup";
constexpr const char* kStarParticle = "DailyQuestParticle";
constexpr int kFramesPerSecond = 60;
constexpr int kMeterFrames = 60;
constexpr int kStarFrames = 50;
// One second less than a day, 23:59:59. StepTimers counts down only from this value or below.
constexpr std::int64_t kLastDaySeconds = 86399;
/// The star moves this far, in seconds, every frame.
constexpr float kStarStep = 0.033333335f;

using whitelabel::DailyChallengesIfAny;

TWMegaChallengeData* Mega() {
    return DailyChallengesIfAny() ? DailyChallengesIfAny()->getCurrentMegaChallengeData() : nullptr;
}

int MegaStatus() { return Mega() ? Mega()->status : 0; }

// The result is not capped: 150 of 100 gives 1.5, and ArrangeLayoutObjects limits it. A total of 0
// or less counts as full, which also avoids a division by zero.
float Fraction(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1.0f;
}

} // namespace

// Builds content for the list and for two of the messages; a prize and a completed mega challenge
// have constructors of their own. The content waits in contentModel and unplacedContent until
// AddContent finds its holder in the layout.
DailyChallengePopup::DailyChallengePopup(DCPopupType type) : TWPopupScreen(true), type(type) {
    if (type == DCPopupType::kList) {
        MakeContent(std::make_unique<DailyChallengeListWidgetModel>(),
                    velisto::MakeOwned<DailyChallengeListWidgetView>("DailyChallengeListWidget"));
        unplacedContent->LoadSoundConfig(Art::DailyChallengeSoundConfig, "");
    } else if (type == DCPopupType::kAllCompleted || type == DCPopupType::kTimesUp) {
        auto model = std::make_unique<AllDCCompletedWidgetModel>(static_cast<int>(type));
        // This content can call DCTimeUp itself; the popup's daily timer is hidden for this type
        // and does not step.
        if (type == DCPopupType::kAllCompleted)
            model->SetTimeUpFunction(Callback(this, &DailyChallengePopup::DCTimeUp));
        MakeContent(std::move(model),
                    velisto::MakeOwned<AllDCCompletedWidgetView>(
                        type == DCPopupType::kAllCompleted ? "AllDCCompletedWidget" : "DailyChallengeTimesUpWidget"));
        if (type == DCPopupType::kAllCompleted) unplacedContent->LoadFontConfig(Art::DailyChallengeFontConfig, "");
    }
}

DailyChallengePopup::DailyChallengePopup(std::int64_t coins, std::int64_t points, std::string objectiveId)
    : TWPopupScreen(true), type(DCPopupType::kPrize), objectiveId(std::move(objectiveId)) {
    // The parameter has already been moved into the member, so the model must read the member; the
    // bare name would give a moved-from string.
    auto model = std::make_unique<DailyChallengePrizeWidgetModel>(coins, points, this->objectiveId);
    model->SetCollectCompleteFunction(Callback(this, &DailyChallengePopup::PlayCollectAnimations));
    MakeContent(std::move(model), velisto::MakeOwned<DailyChallengePrizeWidgetView>("DailyChallengePrizeWidget"));
    unplacedContent->LoadFontConfig(Art::DailyChallengeFontConfig, "");
    unplacedContent->LoadSoundConfig(Art::DailyChallengeSoundConfig, "");
}

DailyChallengePopup::DailyChallengePopup(std::string rewardType)
    : TWPopupScreen(true), type(DCPopupType::kMegaCompleted), rewardType(rewardType) {
    MakeContent(std::make_unique<MegaChallengeCompletedWidgetModel>(std::move(rewardType)),
                velisto::MakeOwned<MegaChallengeCompletedWidgetView>("MegaChallengeCompletedWidget"));
    unplacedContent->LoadSoundConfig(Art::DailyChallengeSoundConfig, "");
}

DailyChallengePopup::~DailyChallengePopup() = default;

void DailyChallengePopup::MakeContent(std::unique_ptr<velisto::TWWidgetModel> model,
                                      velisto::Owned<velisto::TWWidgetView> view) {
    contentModel = std::move(model);
    unplacedContent = std::move(view);
}

void DailyChallengePopup::ReportGUI(const std::string& action) const {
    if (type == DCPopupType::kPrize) return dc::ReportGUI("quest_collect_popup", action, objectiveId, dc::DayText());
    dc::ReportGUI("quest_popup", action, "", dc::DayText());
}

void DailyChallengePopup::LoadContent() {
    infoClicked = reopenList = false;
    megaSecondsLeft = 0;
    // While this is set, ArrangeLayoutObjects leaves the mega meter at its old level.
    // TweenCompleted clears it when the star has landed.
    collectInProgress = type == DCPopupType::kPrize;
    if (collectInProgress) {
        ReportGUI("trigger");
    } else {
        objectiveId.clear();
        ReportGUI("open");
    }
    // Made before the layout is loaded, because AddContent adds the star right after the content.
    // It stays hidden and inactive until PlayCollectAnimations.
    unplacedStar = velisto::MakeOwned<velisto::VLSParticleEmitter>(kStarParticle);
    unplacedStar->SetVisible(false);
    unplacedStar->setActive(false);
    starEmitter = unplacedStar.get();
    TWPopupScreen::LoadContent();
    LoadFontConfig(Art::DailyChallengeFontConfig, "");
    sounds = std::make_unique<PlatformSoundManager>();
    sounds->LoadSoundConfigFile(Art::DailyChallengeSoundConfig, "");
    LoadLayout(kLayout, 1);
    // The star flies above the content; without a content holder it still has a place in the list.
    if (unplacedStar) addDisplayChild(std::move(unplacedStar));
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    if (DailyChallengesIfAny()) DailyChallengesIfAny()->setPopupActive(true);
    sounds->PlaySound("DailyQuestPopUp");
    ArrangeLayoutObjects();
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->HideSideMenu();
}

void DailyChallengePopup::UnloadContent() {
    TWPopupScreen::UnloadContent();
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
    if (DailyChallengesIfAny()) DailyChallengesIfAny()->setPopupActive(false);
}

void DailyChallengePopup::ScreenRevealed() {
    TWPopupScreen::ScreenRevealed();
    if (contentView) contentView->NotifyUIUpdate("");
}

velisto::VLSDrawable* DailyChallengePopup::CreateEntry(const LayoutEntry& entry) {
    const int status = MegaStatus();
    if (entry.type == "OnComplete") {
        // ComeBack is for a mega challenge whose status is above 0 but not collected;
        // BonusCollected replaces it after collection. Without a mega challenge the status reads 0
        // and ComeBack is left out.
        if (entry.name == "ComeBack" && status > 0 && status != TWMegaChallengeData::kCollected)
            return AddSprite(entry);
        if (entry.name == "BonusCollected" && status == TWMegaChallengeData::kCollected) return AddSprite(entry);
        return nullptr;
    }
    if (entry.Is("Button", "CloseButton")) {
        auto* button = AddButton(entry, {this, &DailyChallengePopup::CloseBtnCLicked});
        MakeEasyToHit(button);
        closeButton = button;
        return button;
    }
    if (entry.Is("Button", "InfoButton")) return AddButton(entry, {this, &DailyChallengePopup::InfoBtnClicked});
    if (entry.Is("Label", "DC_Timer")) return AddDailyTimer(entry);
    if (entry.Is("Label", "DC_Timeleft")) {
        // The DC_Timer entry fills dailySecondsLeft, so this caption depends on that entry coming
        // earlier in the layout.
        return dailySecondsLeft >= 1 && type == DCPopupType::kList ? AddLabel(entry, "Time Left:") : nullptr;
    }
    if (entry.Is("Label", "MC_DaysLeft")) return AddDaysLeft(entry);
    if (entry.Is("Widget", "DC_WidgetHolder1")) return type == DCPopupType::kAllCompleted ? AddContent(entry) : nullptr;
    if (entry.Is("Widget", "DC_WidgetHolder")) return type != DCPopupType::kAllCompleted ? AddContent(entry) : nullptr;
    const std::string reward = Mega() ? Mega()->rewardType : "";
    if (!reward.empty() && entry.NameContains(reward)) {
        rewardIcon = AddSprite(entry);
        rewardIcon->SetVisible(false);
        return rewardIcon;
    }
    if (entry.TypeContains("Meter")) return AddMeter(entry);
    if (entry.name == "CoinPositionRect") {
        starStart = {entry.x, entry.y};
        // The prize model is still in contentModel if this entry comes before the content's
        // holder, and inside the view if it comes after. Trying both makes their order in the
        // layout irrelevant.
        if (auto* prize = dynamic_cast<DailyChallengePrizeWidgetModel*>(contentModel.get()))
            prize->SetFlyFromPoint(starStart);
        if (auto* view = contentView.Get())
            if (auto* model = view->GetModel<DailyChallengePrizeWidgetModel>()) model->SetFlyFromPoint(starStart);
    }
    return nullptr;
}

velisto::VLSDrawable* DailyChallengePopup::AddDailyTimer(const LayoutEntry& entry) {
    dailySecondsLeft = DailyChallengesIfAny() ? DailyChallengesIfAny()->GetDailyChallengeRemainingTime() : 0;
    dailyTimer = AddLabel(entry, TWTimeUtils::FormatTimeToHMS(dailySecondsLeft));
    secondCounter = kFramesPerSecond;
    // The label is made for each type but shown at first only with the list. StepTimers treats its
    // visibility as the sign that the daily countdown is running.
    if (dailyTimer) dailyTimer->SetVisible(type == DCPopupType::kList);
    return dailyTimer;
}

velisto::VLSDrawable* DailyChallengePopup::AddDaysLeft(const LayoutEntry& entry) {
    megaSecondsLeft = DailyChallengesIfAny() ? DailyChallengesIfAny()->GetMegaChallengeRemainingTime() : 0;
    // The label shows time only while the challenge is unfinished: status 0 with 90 seconds left
    // counts, while a higher status leaves it empty.
    const bool counting = megaSecondsLeft >= 1 && MegaStatus() <= 0;
    daysLeft = AddLabel(entry, counting ? TWTimeUtils::FormatTimeToHMS(megaSecondsLeft) + " Left" : "");
    return daysLeft;
}

velisto::VLSDrawable* DailyChallengePopup::AddMeter(const LayoutEntry& entry) {
    if (entry.name == "MC_MeterBg") {
        meterBackground = AddSprite(entry);
        meterBackground->SetCenterX(entry.x);
        meterBackground->SetCenterY(entry.y);
        meterBackground->SetVisible(false);
        return meterBackground;
    }
    if (entry.name == "MC_MeterFill") {
        meter = AddObject<TWMeterObject>(entry, TWMeterType::FromLeft);
        meter->SetAnimSpeed(0.2f);
        meter->SetCenterX(entry.x);
        meter->SetCenterY(entry.y);
        meter->SetMeterTo(0);
        if (meterBackground) meterBackground->SetVisible(false);
        return meter;
    }
    if (entry.name == "MC_EdgeAnim") {
        meterEnd = AddSprite(entry);
        meterEnd->SetCenterX(entry.x);
        meterEnd->SetCenterY(entry.y);
        meterEnd->SetAnimSpeed(0.5f);
        meterEnd->SetVisible(false);
        // Works only if the fill was created first, so MC_EdgeAnim has to follow MC_MeterFill in
        // the layout. PlayCollectAnimations also uses this sprite as the star's goal.
        if (meter) meter->SetMeterEndAnim(meterEnd);
        return meterEnd;
    }
    return nullptr;
}

velisto::VLSDrawable* DailyChallengePopup::AddContent(const LayoutEntry& entry) {
    widgetHolder = entry;
    if (!unplacedContent || !contentModel) return nullptr;
    velisto::TWWidgetView* view = unplacedContent.get();
    view->initWithModel(std::move(contentModel));
    view->InitWithLayoutData(entry);
    contentView = view;
    PlaceContent(entry);
    AddTouchableWidget(std::move(unplacedContent));
    if (unplacedStar) addDisplayChild(std::move(unplacedStar));
    return nullptr;
}

void DailyChallengePopup::PlaceContent(const velisto::layoutData& box) {
    // Moves the origin a quarter of the box left and up: x 400 with width 200 gives 350.
    if (contentView) contentView->SetOrigin(static_cast<int>(box.x - box.w / 4), static_cast<int>(box.y - box.h / 4));
}

void DailyChallengePopup::ArrangeLayoutObjects() {
    TWMegaChallengeData* mega = Mega();
    if (megaSecondsLeft < 1 || !mega) return;
    for (velisto::VLSBasicObject* shown : {static_cast<velisto::VLSBasicObject*>(meterBackground.Get()),
                                           static_cast<velisto::VLSBasicObject*>(meter.Get()), rewardIcon.Get()})
        if (shown) shown->SetVisible(true);
    const float from = std::min(1.0f, Fraction(mega->displayedPoints, mega->points));
    float to = Fraction(mega->currentPoints, mega->points);
    if (meter) meter->SetMeterTo(from);
    // The comparison comes before the upper limit on the new level. With 30 points displayed, 50
    // current and 100 needed, the meter runs from 0.3 to 0.5. With 100 displayed and 120 current
    // it compares 1.0 with 1.2, so a tween from 1.0 to 1.0 still runs and its completion brings
    // displayedPoints up to 120. During a prize the method stops here and is called again by
    // TweenCompleted.
    if (from == to || collectInProgress) return;
    to = std::min(to, 1.0f);
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, from, to, kMeterFrames,
                               Callback(this, &DailyChallengePopup::MeterTweenCompleted),
                               {this, &DailyChallengePopup::MeterTweenUpdate});
    // The goal is recorded as reached when the tween starts, not when it ends: the player's stored
    // details, with the save time, and the mega data both change. The new status keeps a later
    // call from reporting it twice.
    if (mega->currentPoints >= mega->points && mega->status == TWMegaChallengeData::kRunning) {
        TWUserData* record = TWGame::GetUserData();
        if (auto* stored = record ? tree::Dictionary(record->dailyChallengeDetails, "megaChallenge") : nullptr)
            stored->Set("status", EngineString::Create("1"));
        if (record)
            record->dailyChallengeDetails->Set(
                "lastSavedTime", EngineString::Create(std::to_string(
                                     TWGame::GetUserDataManager()->GetCurrentServerTimeInMilliSeconds())));
        mega->status = TWMegaChallengeData::kReached;
        whitelabel::TrackPlayerAction("daily_challenge", "mega_quest", "eligible", "", dc::DayText());
    }
    if (sounds) sounds->PlaySound("Meter");
}

void DailyChallengePopup::MeterTweenUpdate(float fill) {
    if (meter) meter->SetMeterTo(fill);
}

void DailyChallengePopup::MeterTweenCompleted() {
    TWMegaChallengeData* mega = Mega();
    if (mega && mega->currentPoints != mega->displayedPoints) {
        // True only when this growth crosses the goal, for example from 80 to 120 with 100 needed.
        // A goal already displayed as reached does not open the reward popup again.
        const bool justReached = mega->displayedPoints < mega->points && mega->currentPoints >= mega->points;
        if (justReached && type != DCPopupType::kMegaCompleted && DailyChallengesIfAny()) {
            DailyChallengesIfAny()->ShowMegaChallengeRewardPopup();
            reopenList = true;
            ClosePopUp();
        }
        mega->displayedPoints = mega->currentPoints;
    }
    if (sounds) sounds->StopSound("Meter");
}

// Gives the star's angle in degrees, above 0 and at most 180. From (0, 100) to (100, 0) the ratio
// is 1, its arc tangent 45 and the result 135; from (0, 0) to (100, 100) the ratio is -1, which
// gives 225 and, less 180, 45. Opposite directions share one angle, because only the ratio counts.
float DailyChallengePopup::StarAngle(EnginePoint from, EnginePoint to) {
    const float dy = from.y - to.y;
    const float dx = to.x - from.x;
    // Straight above or below, the ratio is infinite and its arc tangent 90 or -90, which both come to 90. A star
    // that starts on the meter has no way to go and keeps the angle of a ratio of 0.
    const float infinite = std::numeric_limits<float>::infinity();
    const float ratio = dx != 0 ? dy / dx : (dy > 0 ? infinite : (dy < 0 ? -infinite : 0));
    float angle = 180 - std::atan(ratio) * 180 / static_cast<float>(M_PI);
    if (angle > 180) angle -= 180;
    return angle;
}

void DailyChallengePopup::PlayCollectAnimations() {
    velisto::VLSParticleEmitter* star = starEmitter;
    const EnginePoint end = meterEnd ? EnginePoint{meterEnd->GetCenterX(), meterEnd->GetCenterY()} : starStart;
    starPosition = {0, 0};
    if (star) {
        star->SetAngle(StarAngle(starStart, end));
        star->SetVisible(true);
        star->setActive(true);
    }
    // The vertical tween only stores its value. The horizontal one moves the emitter to both
    // coordinates and is alone in reporting the end, so TweenCompleted runs once for the pair.
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, starStart.y, end.y, kStarFrames, {},
                               {this, &DailyChallengePopup::TweenUpdateYPoint});
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, starStart.x, end.x, kStarFrames,
                               Callback(this, &DailyChallengePopup::TweenCompleted),
                               {this, &DailyChallengePopup::TweenUpdate});
}

void DailyChallengePopup::TweenUpdateYPoint(float y) { starPosition.y = y; }

void DailyChallengePopup::TweenUpdate(float x) {
    starPosition.x = x;
    if (starEmitter) starEmitter->SetPosition(starPosition.x, starPosition.y);
}

void DailyChallengePopup::TweenCompleted() {
    if (velisto::VLSParticleEmitter* star = starEmitter) {
        star->SetVisible(false);
        star->stopParticleEmitter();
        star->SetAlpha(0);
        (void)removeDisplayChild(star);
    }
    // Has to be cleared first: while it is set, ArrangeLayoutObjects returns before moving the
    // meter.
    collectInProgress = false;
    ArrangeLayoutObjects();
}

void DailyChallengePopup::Update(std::int64_t milliseconds) {
    TWPopupScreen::Update(milliseconds);
    if (--secondCounter <= 0) StepTimers();
    if (starEmitter) starEmitter->updateWithDelta(kStarStep);
    if (contentView) contentView->UpdateWidgets();
    // The content may have asked for the day to end while it was being updated; it goes only now.
    if (std::exchange(removeContentAfterUpdate, false)) RemoveDCWidgets();
}

void DailyChallengePopup::StepTimers() {
    secondCounter = kFramesPerSecond;
    if (dailySecondsLeft <= kLastDaySeconds && dailyTimer && dailyTimer->IsVisible()) {
        // The count drops before it is shown, so the step from 1 displays 0 and ends the day in
        // the same call.
        dailyTimer->SetText(TWTimeUtils::FormatTimeToHMS(--dailySecondsLeft));
        if (dailySecondsLeft == 0) DCTimeUp();
    }
    TWMegaChallengeData* mega = Mega();
    if (megaSecondsLeft <= kLastDaySeconds && daysLeft && mega && mega->status < 1) {
        daysLeft->SetText(TWTimeUtils::FormatTimeToHMS(--megaSecondsLeft));
        // While the daily timer is visible it alone ends the day, so the mega countdown acts only
        // without it.
        if (megaSecondsLeft == 0 && !(dailyTimer && dailyTimer->IsVisible())) DCTimeUp();
    } else if (!mega) {
        velisto::ReportError("The mega challenge details are NULL", "");
    }
}

void DailyChallengePopup::DCTimeUp() {
    // Only a mark, since the call can come from the content itself while Update is running it.
    // Update removes the content after that, so a view is not taken away inside its own method.
    removeContentAfterUpdate = true;
    if (DailyChallengesIfAny()) DailyChallengesIfAny()->RefreshQuestData(nullptr);
    if (velisto::VLSGameLayer* layer = velisto::EngineUtils::GetInstance()->rootLayer) layer->ClearTouchArray();
}

void DailyChallengePopup::RemoveDCWidgets() {
    // The member is cleared before the view is removed, so nothing reaches the old view through
    // it. With no view placed, the method does nothing.
    velisto::TWWidgetView* view = contentView;
    contentView = nullptr;
    if (view) (void)removeDisplayChild(view);
}

// Replaces the content with a fresh list in the holder AddContent remembered, then restarts both
// countdowns from the manager's times. Without a manager the old times stay.
void DailyChallengePopup::ReloadDCWidget() {
    RemoveDCWidgets();
    auto view = velisto::MakeOwned<DailyChallengeListWidgetView>("DailyChallengeListWidget");
    view->LoadSoundConfig(Art::DailyChallengeSoundConfig, "");
    view->initWithModel(std::make_unique<DailyChallengeListWidgetModel>());
    view->InitWithLayoutData(widgetHolder);
    contentView = view.get();
    PlaceContent(widgetHolder);
    AddTouchableWidget(std::move(view));
    if (DailyChallengesIfAny()) {
        dailySecondsLeft = DailyChallengesIfAny()->GetDailyChallengeRemainingTime();
        megaSecondsLeft = DailyChallengesIfAny()->GetMegaChallengeRemainingTime();
    }
    if (dailyTimer) dailyTimer->SetVisible(true);
    secondCounter = kFramesPerSecond;
    ArrangeLayoutObjects();
}

void DailyChallengePopup::CloseBtnCLicked() {
    ReportGUI("close");
    // The mega reward leads back to the list while a challenge is still left to complete.
    if (type == DCPopupType::kMegaCompleted && DailyChallengesIfAny() &&
        DailyChallengesIfAny()->HaveChallengeToComplete())
        reopenList = true;
    if (DailyChallengesIfAny() && DailyChallengesIfAny()->getDCPopup() == this)
        DailyChallengesIfAny()->setDCPopup(nullptr);
    ClosePopUp();
    if (type != DCPopupType::kPrize && DailyChallengesIfAny()) DailyChallengesIfAny()->ShowMessageBubble();
}

void DailyChallengePopup::InfoBtnClicked() {
    // Set before closing, so ClosePopUp does not bring back the list when the explanation is about
    // to open.
    infoClicked = true;
    if (DailyChallengesIfAny() && DailyChallengesIfAny()->getDCPopup() == this)
        DailyChallengesIfAny()->setDCPopup(nullptr);
    ClosePopUp();
    dc::ReportGUI("info_button", "click");
    if (DailyChallengesIfAny()) DailyChallengesIfAny()->ShowDailyChallengeWelcomePopup(false);
}

void DailyChallengePopup::ClosePopUp() {
    // A second close while the popup is leaving does nothing, so the list is not opened twice.
    if (getExitingPopUp()) return;
    TWPopupScreen::ClosePopUp();
    TWDailyChallengeManager* manager = DailyChallengesIfAny();
    if (!manager) return;
    if (manager->getDCPopup() == this) manager->setDCPopup(nullptr);
    if (infoClicked) return;
    // A prize, a finished day or an explicit request leads back to the list. The manager's pointer
    // to this popup is dropped earlier, before the new list is shown.
    if (type == DCPopupType::kPrize || dailySecondsLeft == 0 || reopenList) {
        reopenList = false;
        manager->ShowDailyChallengeListPopup();
    }
}

} // namespace tarnwick
