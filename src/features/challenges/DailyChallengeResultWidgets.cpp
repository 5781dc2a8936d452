/*
 * Builds and runs the widgets a challenge popup shows once something has ended: a collected prize,
 * the day's challenges done or out of time, and the mega challenge's reward. Each model picks its
 * layout in its constructor, and its view turns the layout's entries into drawables in
 * CreateEntry. The prize view then runs a chain of timed steps, from start delay to gift animation
 * to the coins' flight, while the completed view counts seconds in its updates. Both report their
 * end through a callback held by the model, so that callback has to be set before the chain or the
 * countdown runs out.
 */
#include "features/challenges/DailyChallengeResultWidgets.h"

#include "casino/TWCasinoHUD.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "data/player/TWUserData.h"
#include "display/text/TWBMFontLabel.h"
#include "display/tween/Tweener.h"
#include "features/challenges/DCAnalytics.h"
#include "features/challenges/DCPopupArtConfiguration.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/VLSUtils.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/PlatformSoundManager.h"
#include "ui/widgets/TWIncrementerLabel.h"

namespace tarnwick {
namespace {

using velisto::LayoutEntry;

constexpr int kStartDelay = 60;
constexpr int kGiftFrames = 100;
constexpr int kCoinCountFrames = 30;
constexpr int kResultFramesPerSecond = 60;
/// Below a day the countdown runs; above it the label keeps its whole days.
constexpr std::int64_t kResultLastDaySeconds = 86399;

// Without a sound manager the widget goes on silently.
void Play(PlatformSoundManager* sounds, const char* sound) {
    if (sounds) sounds->PlaySound(sound);
}

} // namespace

DailyChallengePrizeWidgetModel::DailyChallengePrizeWidgetModel(std::int64_t coins, std::int64_t points,
                                                               std::string objectiveId)
    : coins(coins), points(points), objectiveId(std::move(objectiveId)) {
    AddLayout(DCPopupArtConfiguration::DailyChallengePrizeWidgetLayout, 2);
}

// The points are written without digit grouping, so 1500 gives "+ 1500 Weekly Progress Points!".
std::string DailyChallengePrizeWidgetModel::GetWinPointsForView() const {
    return "+ " + std::to_string(points) + " Weekly Progress Points!";
}

velisto::VLSDrawable* DailyChallengePrizeWidgetView::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Label", "DC_RewardPoints")) return AddLabel(entry, Prize().GetWinPointsForView());
    if (entry.Is("Label", "DC_RewardCoins")) {
        coinsLabel = AddLabel<TWDigitIncrementerLabel>(entry, "0");
        // The label starts at "0" and is told to run up to the prize; OnViewUpdate does the
        // stepping.
        if (coinsLabel) coinsLabel->GetIncrementer()->InitValues(0, Prize().GetWinCoins(), kCoinCountFrames);
        return coinsLabel;
    }
    // This test has to stand before the general "Animation" one, which would otherwise take the
    // gift box for a sparkle and let it play by itself.
    if (entry.Is("Animation", "GiftBoxAnim")) {
        giftBox = AddSprite(entry);
        // Its own playback is off because GiftAnimationUpdate sets each frame from the tween.
        giftBox->SetAnimated(false);
        return giftBox;
    }
    if (entry.type == "Animation") {
        velisto::VLSBasicObject* sparkle = AddSprite(entry);
        sparkle->SetAnimationLoopCount(0);
        sparkle->SetAnimSpeed(0.45f);
        return sparkle;
    }
    return nullptr;
}

void DailyChallengePrizeWidgetView::OnInitcompleted() {
    velisto::Tweener::AddDelay(kStartDelay, Callback(this, &DailyChallengePrizeWidgetView::StartDelayCompleted));
    Play(soundManager.get(), "DailyChallengeCompleted");
    const PlayerBalances balances = PlayerBalances::Current();
    // Two reports go out: this one carries the points and goes in-house only, the economy one
    // below carries the coins and goes to all targets.
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        "daily_challenge", "mega_quest_reward", std::to_string(Prize().GetWinPoints()), balances.coins, balances.xp, "",
        TrackingTarget::InHouse, Prize().GetObjectiveId(), dc::DayText());
    // Without a player record the balances are reported as "0".
    const TWUserData* record = TWGame::GetUserData();
    TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(
        SourceType::Free, "coins", "daily_challenge_reward", Prize().GetObjectiveId(), dc::DayText(),
        std::to_string(Prize().GetWinCoins()), std::to_string(record ? record->GetPrimaryCurrency() : 0),
        std::to_string(record ? record->GetXp() : 0), "", TrackingTarget::All);
}

// The coins count from the first update on, while the delay and the gift run.
void DailyChallengePrizeWidgetView::OnViewUpdate() {
    if (!coinsLabel) return;
    coinsLabel->Update();
    coinsLabel->UpdateLabelWithCommas();
    coinsLabel->StartUpdate();
}

void DailyChallengePrizeWidgetView::StartDelayCompleted() {
    // Without a gift there is nothing to wait for.
    if (!giftBox) return GiftAnimationCompleted();
    // Frames are indexed from 0, so a gift of 40 frames is tweened evenly from 0 to 39.
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, static_cast<float>(giftBox->GetMaxFrames() - 1), kGiftFrames,
                               Callback(this, &DailyChallengePrizeWidgetView::GiftAnimationCompleted),
                               {this, &DailyChallengePrizeWidgetView::GiftAnimationUpdate});
}

void DailyChallengePrizeWidgetView::GiftAnimationUpdate(float frame) {
    // The cast drops the fraction, so 12.9 still shows frame 12 and the last frame appears only
    // when the tween reaches its end.
    if (giftBox) giftBox->SetFrame(static_cast<int>(frame));
}

void DailyChallengePrizeWidgetView::GiftAnimationCompleted() {
    // A missing HUD costs only the flying coins; the sound and the notification still follow, so
    // the popup is not left waiting.
    if (TWCasinoHUD* hud = TWCasinoManager::GetInstance()->getHUD()) hud->CollectCoinsFrom(Prize().GetFlyFromPoint());
    Play(soundManager.get(), "CoinAnimation");
    Prize().NotifyCollectComplete();
}

// Only 4 selects the time-up layout; every other value gets the all-completed one.
AllDCCompletedWidgetModel::AllDCCompletedWidgetModel(int popupType) : popupType(popupType) {
    AddLayout(popupType == 4 ? DCPopupArtConfiguration::DailyChallengeTimeUpWidgetLayout
                             : DCPopupArtConfiguration::AllDailyChallengeCompletedWidgetLayout,
              1);
}

velisto::VLSDrawable* AllDCCompletedWidgetView::CreateEntry(const LayoutEntry& entry) {
    const auto* model = GetModel<AllDCCompletedWidgetModel>();
    // Only type 2 gets a countdown. For type 4 timeLabel stays null, which also turns OnViewUpdate
    // into a no-op.
    if (!model || model->GetPopupType() != 2 || !entry.Is("Label", "Time")) return nullptr;
    const TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager();
    remainingSeconds = challenges ? challenges->GetDailyChallengeRemainingTime() : 0;
    timeLabel = AddLabel(entry, TWTimeUtils::FormatTimeToHMS(remainingSeconds));
    updateCounter = kResultFramesPerSecond;
    return timeLabel;
}

void AllDCCompletedWidgetView::OnViewUpdate() {
    // The counter moves only while there is a label. From 60 it reaches 0 on the 60th update, and
    // only then does a second pass.
    if (!timeLabel || --updateCounter > 0) return;
    updateCounter = kResultFramesPerSecond;
    if (remainingSeconds > kResultLastDaySeconds) return;
    // A day that is already over when the widget is made ends at its first second.
    remainingSeconds = std::max<std::int64_t>(remainingSeconds - 1, 0);
    timeLabel->SetText(TWTimeUtils::FormatTimeToHMS(remainingSeconds));
    if (remainingSeconds == 0) {
        // Dropping the label first ends the countdown, so the time-up callback is made once even
        // if updates continue.
        timeLabel = nullptr;
        if (auto* model = GetModel<AllDCCompletedWidgetModel>()) model->NotifyTimeUp();
    }
}

MegaChallengeCompletedWidgetModel::MegaChallengeCompletedWidgetModel(std::string reward) : reward(std::move(reward)) {
    AddLayout(DCPopupArtConfiguration::MegaChallengeCompletedWidgetLayout, 2);
}

void MegaChallengeCompletedWidgetView::OnInitcompleted() {
    if (soundManager) soundManager->PlaySound("MegaChallengeCompleted");
}

velisto::VLSDrawable* MegaChallengeCompletedWidgetView::CreateEntry(const LayoutEntry& entry) {
    const auto* model = GetModel<MegaChallengeCompletedWidgetModel>();
    if (!model) return nullptr;
    // The layout holds an entry per possible reward, and only the one whose name equals the reward
    // is made. A reward "Gems" would pick "Gems" here and "GemsText" below.
    if (entry.type == "MC_Reward") return entry.name == model->GetReward() ? AddSprite(entry) : nullptr;
    if (entry.type == "MC_Reward_Text") return entry.name == model->GetRewardText() ? AddSprite(entry) : nullptr;
    if (entry.type != "Animation") return nullptr;
    velisto::VLSBasicObject* glow = AddSprite(entry);
    glow->SetAnimSpeed(0.5f);
    glow->SetScaleFromCenter(2.0f);
    // The entry's position is taken as the glow's centre, so the doubled sprite stays centred on
    // that point.
    glow->SetCenterX(entry.x);
    glow->SetCenterY(entry.y);
    return glow;
}

} // namespace tarnwick
