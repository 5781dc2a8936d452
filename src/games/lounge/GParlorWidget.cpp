/*
 * Runs the lobby's lounge button in one of two looks, chosen in the constructor. CreateEntry
 * builds the sprites and labels and records the tap area and the lock's resting place; OnViewLoad,
 * reached through the controller, then sets what is visible. The default look plays an intro and
 * lets a frame counter swap icon and mega pot, while the custom look chains animations through
 * their end callbacks. The touch handlers share one flag to recognise a tap, which opens the
 * lounge or, below its level, shakes the lock and shows a tooltip.
 */
#include "games/lounge/GParlorWidget.h"

#include "casino/CasinoAccess.h"
#include "data/config/PlatformDataVO.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/text/TWBMFontLabel.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorManager.h"
#include "lobby/screens/GenericTooltip.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/popups/TWPopupManager.h"

namespace tarnwick {
namespace {

using goldparlor::GoldParlorDefaultsVO;

constexpr const char* kAnimations = "GoldParlorButtonAnimV2Config.json";
constexpr int kIntroFrames = 100;
constexpr int kShakeFrames = 30;
// The furthest offset from rest: the first half of the shake grows to it and the second returns to
// 0.
constexpr float kShakeReach = 4;
// How many updates the lock spends on one side before it changes to the other.
constexpr int kShakeTurn = 5;

Ref<GoldParlorDefaultsVO> Defaults() {
    return whitelabel::GameData().GetFirstVO<GoldParlorDefaultsVO>(GoldParlorDefaultsVO::kSheet);
}

/// Without its tuning the lounge stays locked.
int UnlockLevelNow() {
    const Ref<GoldParlorDefaultsVO> defaults = Defaults();
    return defaults ? defaults->unlockLevel : std::numeric_limits<int>::max();
}

void SetShown(velisto::VLSDrawable* object, bool shown) {
    if (object) object->SetVisible(shown);
}

} // namespace

GParlorWidgetView::GParlorWidgetView(std::string widgetId, bool customFlag) : TWWidgetView(std::move(widgetId)) {
    const Ref<GoldParlorDefaultsVO> defaults = Defaults();
    // The custom look needs the sheet, its switch and the caller's flag together. It is settled
    // once here, so a later change in the sheet does not alter a view that already exists.
    customLook = defaults && defaults->enableCustomLounge && customFlag;
    unlockLevel = UnlockLevelNow();
    LoadFontConfig(kFontConfig);
    if (customLook) {
        animationSequencer = MakeRef<TWAnimationSequenceV2>(this);
        animationSequencer->PreLoadAnimations(kAnimations);
        // The end of the intro starts the endless flipping between the two faces.
        animationSequencer->SetAnimationEndCallback({this, &GParlorWidgetView::LoopIntroAnimationComplete});
    }
    if (const Ref<PlatformDataVO> platform = whitelabel::PlatformData()) tooltipText = platform->GPtoolTipText;
}

velisto::VLSDrawable* GParlorWidgetView::CreateEntry(const velisto::LayoutEntry& entry) {
    const auto animation = [this, &entry](float speed, bool shown) {
        velisto::VLSBasicObject* object = AddSprite(entry);
        object->SetAnimSpeed(speed);
        object->SetVisible(shown);
        return object;
    };
    // Unlike the helper above, this one also rewinds to the first frame and sets the loop count
    // and whether the sprite runs at all, so intros can wait for their cue.
    const auto stillAnimation = [this, &entry](bool shown, int loops, bool animated) {
        velisto::VLSBasicObject* object = AddSprite(entry);
        object->SetVisible(shown);
        object->SetAnimSpeed(0.4f);
        object->SetAnimationLoopCount(loops);
        object->SetAnimated(animated);
        object->SetFrame(0);
        return object;
    };
    if (entry.type == "Animation") {
        if (entry.name == "GPIconBaseAnim") return animation(0.1f, true);
        if (entry.name == "GPIconBaseAnimTop") return animation(0.3f, true);
        if (entry.name == "GPIconBaseAnimBottom") {
            velisto::VLSBasicObject* object = animation(0.3f, true);
            // Flipping both ways amounts to turning the sprite by 180 degrees.
            object->SetFlipVertical(true);
            object->SetFlipHorizontal(true);
            return object;
        }
        if (entry.name == "ParticleAnim") return animation(entry.isAnimation ? 1 : 0, false);
        if (entry.name == "GPCardShuffleAnim") return cardShuffle = animation(0.35f, false);
        if (entry.name == "GPIntroAnim") return stillAnimation(false, 0, false);
        if (entry.name == "GPCardIntroAnim") return cardIntro = stillAnimation(false, 0, false);
        // The look is tested together with the name, so in the default look these entries fall
        // through to the plain sprite at the end of the block.
        if (customLook && entry.name == "RevivadIntroAnim") return stillAnimation(true, 3, true);
        if (customLook && entry.name == "RevivadCardShuffleAnim") return animation(0.35f, false);
        if (customLook && entry.name == "RevivadParticleAnim") return stillAnimation(false, 3, false);
        return AddSprite(entry);
    }
    if (entry.Is("Rect", "TouchRect")) {
        // The tap area covers the middle half of the entry in each direction: x 100 and width 80
        // give 80 to 120. It is relative to the widget's origin.
        touchRect = {{entry.x - entry.w / 4, entry.y - entry.h / 4}, {entry.w / 2, entry.h / 2}};
        return nullptr;
    }
    if (entry.Is("Label", "MegaText")) {
        // Forgetting the last amount makes the next update write the new label, even when the pot
        // has not moved or is 0.
        shownMegaAmount = -1;
        return megaLabel = AddLabel(entry);
    }
    if (entry.Is("Label", "LockText")) {
        lockLabel = AddLabel(entry, std::to_string(unlockLevel));
        // The resting x is kept because the shake sets positions from it.
        lockLabelX = entry.x;
        return lockLabel;
    }
    if (entry.type == "Lock") {
        lock = AddSprite(entry);
        lockX = entry.x;
        return lock;
    }
    if (entry.type == "LevelTag") return levelTag = AddSprite(entry);
    if (entry.type == "CustomAnimation") return AddSprite(entry);
    return nullptr;
}

// Reads the player's level and the sheet anew on each call, so the answer can change while the
// view is alive, unlike the stored unlockLevel.
bool GParlorWidgetView::IsBelowUnlockLevel() const { return whitelabel::Casino().GetCurrentLevel() < UnlockLevelNow(); }

void GParlorWidgetView::ShowLock(bool shown) {
    SetShown(lockLabel, shown);
    SetShown(lock, shown);
    SetShown(levelTag, shown);
}

void GParlorWidgetView::OnInitcompleted() {
    if (customLook) {
        const bool locked = whitelabel::Casino().GetCurrentLevel() < unlockLevel;
        // The animations come in pairs, with and without the lock, so the lock's state must be
        // known before one starts.
        animationSequencer->PlayAnimationAndInit(locked ? "IntrojackpotAnim" : "IntrojackpotAnimWithoutLock");
        return;
    }
    SetShown(GetLayoutObjectByName<velisto::VLSBasicObject>("RevivadTitle"), false);
    SetShown(GetLayoutObjectByName<velisto::VLSBasicObject>("RevivadBg"), false);
}

void GParlorWidgetView::OnViewLoad() {
    mega = GetLayoutObjectByName<velisto::VLSBasicObject>("Mega");
    icon = GetLayoutObjectByName<velisto::VLSBasicObject>("GPIcon");
    SetShown(mega, false);
    SetShown(megaLabel, false);
    // PlayIntroAnimation uses cardIntro without a check, so this test is its precondition.
    if (!customLook && cardIntro) PlayIntroAnimation();
    // Only hides; for a player below the level the lock stays as the layout made it.
    if (!IsBelowUnlockLevel()) ShowLock(false);
    const Ref<GoldParlorDefaultsVO> defaults = Defaults();
    const Ref<PlatformDataVO> platform = whitelabel::PlatformData();
    // A closed lounge or a disabled login shows no lock and takes no taps, whatever the player's
    // level. No later method turns the taps on again.
    if ((defaults && (defaults->maintenanceMode || defaults->disableGoldParlor)) ||
        (platform && platform->disableFbLogin)) {
        ShowLock(false);
        tapsEnabled = false;
    }
}

// The end callbacks test for this null, so one that arrives after the unload does nothing.
void GParlorWidgetView::OnViewUnload() { animationSequencer = nullptr; }

void GParlorWidgetView::OnViewUpdate() {
    if (megaLabel) {
        goldparlor::GoldParlorManager* lounge = goldparlor::GoldParlorManager::sharedManager();
        lounge->UpdateJackpotData();
        // The pot often stands still between frames: format it only when it moves, so a frame allocates nothing.
        const std::int64_t amount = lounge->GetCurrentMegaPotAmount();
        if (amount != shownMegaAmount) {
            shownMegaAmount = amount;
            megaLabel->SetText(velisto::VLSUtils::FormatNumberWithComma(amount));
        }
    }
    // The counter stays at -1 until PlayIntroAnimation sets it to 0, so the custom look never
    // takes part in this swapping.
    if (frameCounter < 0) return;
    ++frameCounter;
    // The pot appears when the counter reaches 150 and the icon returns at 300, where the count
    // restarts at 0. Testing megaShown keeps the swap from being repeated in each frame between.
    if (frameCounter > kAlternation - 1 && !megaShown) ShowMega(true);
    if (frameCounter > 2 * kAlternation - 1) {
        ShowMega(false);
        frameCounter = 0;
    }
}

void GParlorWidgetView::ShowMega(bool shown) {
    megaShown = shown;
    SetShown(megaLabel, shown);
    SetShown(mega, shown);
    SetShown(icon, !shown);
}

// Unlike OnViewLoad, this can bring the lock back as well as hide it, for instance when the
// sheet's level has risen above the player's.
void GParlorWidgetView::RefreshGPWidgetView() {
    unlockLevel = UnlockLevelNow();
    if (lockLabel) lockLabel->SetText(std::to_string(unlockLevel));
    ShowLock(IsBelowUnlockLevel());
}

void GParlorWidgetView::PlayIntroAnimation() {
    cardIntro->SetVisible(true);
    cardIntro->SetAnimated(true);
    frameCounter = 0;
    // The tween moves nothing: with no update callback it serves as a timer of 100 frames that
    // ends in PlayIdleAnimation.
    velisto::Tweener::AddTween("EaseNone", 0, 1, kIntroFrames, {this, &GParlorWidgetView::PlayIdleAnimation}, {});
}

void GParlorWidgetView::PlayIdleAnimation() {
    SetShown(cardIntro, false);
    SetShown(cardShuffle, true);
}

// Starts the loop: from here the two flip callbacks below keep setting each other as the next
// step. Each step asks for the level again, so a player who reaches it sees the variant without
// the lock from the next flip on.
void GParlorWidgetView::LoopIntroAnimationComplete() {
    if (!animationSequencer) return;
    animationSequencer->PlayAnimationWithoutInit(IsBelowUnlockLevel() ? "flipAnimToGP" : "flipAnimToGPWithoutLock");
    animationSequencer->SetAnimationEndCallback({this, &GParlorWidgetView::LoopFlipToGPAnimationComplete});
}

void GParlorWidgetView::LoopFlipToGPAnimationComplete() {
    engine::Log("Into anim GP completed");
    if (!animationSequencer) return;
    animationSequencer->PlayAnimationWithoutInit(IsBelowUnlockLevel() ? "flipAnimToVK" : "flipAnimToVKWithoutLock");
    animationSequencer->SetAnimationEndCallback({this, &GParlorWidgetView::LoopFlipToVKAnimationComplete});
}

void GParlorWidgetView::LoopFlipToVKAnimationComplete() {
    engine::Log("Into anim VK completed");
    if (!animationSequencer) return;
    animationSequencer->PlayAnimationWithoutInit(IsBelowUnlockLevel() ? "flipAnimToGP" : "flipAnimToGPWithoutLock");
    animationSequencer->SetAnimationEndCallback({this, &GParlorWidgetView::LoopFlipToGPAnimationComplete});
}

// Turns screen coordinates into the widget's own before comparing. All four edges count as inside,
// so an area from 80 to 120 accepts both 80 and 120.
bool GParlorWidgetView::IsInTouchRect(int x, int y) const {
    const EnginePoint origin = GetOrigin();
    const float localX = static_cast<float>(x) - origin.x;
    const float localY = static_cast<float>(y) - origin.y;
    return localX >= touchRect.origin.x && localX <= touchRect.origin.x + touchRect.size.width &&
           localY >= touchRect.origin.y && localY <= touchRect.origin.y + touchRect.size.height;
}

bool GParlorWidgetView::HandleTouchAtX(int x, int y) {
    touchStartedInside = IsInTouchRect(x, y);
    return TWWidgetView::HandleTouchAtX(x, y);
}

bool GParlorWidgetView::HandleTouchMoveAtX(int x, int y) {
    // Leaving the area once cancels the tap; coming back before the release does not restore it.
    if (!IsInTouchRect(x, y)) touchStartedInside = false;
    return TWWidgetView::HandleTouchMoveAtX(x, y);
}

bool GParlorWidgetView::HandleTouchEndAtX(int x, int y) {
    // Has to be worked out before the flag is cleared on the next line.
    const bool tapped = touchStartedInside && IsInTouchRect(x, y);
    touchStartedInside = false;
    // With taps off, the release ends here and is not passed on to the base class.
    if (!tapsEnabled) return false;
    if (!tapped) return TWWidgetView::HandleTouchEndAtX(x, y);
    if (!IsBelowUnlockLevel()) {
        if (tapAction) tapAction();
        return TWWidgetView::HandleTouchEndAtX(x, y);
    }
    // Below the level the tap is answered here with the shake and the tooltip, and the base class
    // does not see the release.
    ShakeLock();
    TWPopupManager::GetInstance()->AddPopup(MakeRef<GenericTooltip>(tooltipText, kFontConfig, false).Get(), false);
    return true;
}

void GParlorWidgetView::ShakeLock() {
    // A shake may still be under way from an earlier tap, so lock and label return to rest before
    // a new one starts.
    if (lock) lock->SetCenterX(lockX);
    if (lockLabel) lockLabel->SetCenterX(lockLabelX);
    velisto::Tweener::AddTween("EaseInBounce", 0, kShakeReach, kShakeFrames, {this, &GParlorWidgetView::ShakeBack},
                               {this, &GParlorWidgetView::UpdateLockPosition});
}

// The second half runs the reach back to 0, which leaves the lock at its resting place.
void GParlorWidgetView::ShakeBack() {
    velisto::Tweener::AddTween("EaseInBounce", kShakeReach, 0, kShakeFrames, {},
                               {this, &GParlorWidgetView::UpdateLockPosition});
}

void GParlorWidgetView::UpdateLockPosition(float value) {
    // The step starts at -1, so the first side lasts six updates and later ones five, because the
    // step restarts at 1. Step and direction carry over from one shake to the next.
    if (++shakeStep > kShakeTurn) {
        shakeStep = 1;
        shakeDirection = -shakeDirection;
    }
    // The offset is added to the resting x and not to the current one, so errors cannot build up:
    // at rest 100 and value 4 the lock stands at 96, then at 104 after the turn.
    if (lock) lock->SetCenterX(lockX + value * static_cast<float>(shakeDirection));
    if (lockLabel) lockLabel->SetCenterX(lockLabelX + value * static_cast<float>(shakeDirection));
}

// The view does its loading only when the controller is added, and its release of the animations
// below follows the controller's removal.
void GParlorWidgetController::OnControllerAdded() {
    if (auto* view = GetView()) view->OnViewLoad();
}

void GParlorWidgetController::OnControllerRemoved() {
    if (auto* view = GetView()) view->OnViewUnload();
}

} // namespace tarnwick
