/*
 * Answers a tap on a machine icon and runs the icon's short animations, its timed-unlock countdown
 * and its room purchase. IconTouched is the way in: the lounge may take the whole tap, otherwise
 * the machine's state picks the response, and the VIP overlay, the delegate and the model are told
 * afterwards. The pulse and the twist are chains of tweens whose completion callbacks start the
 * next leg, with flags and counters in the view deciding when they stop. The orientation badge and
 * the countdown instead advance by a step per call.
 */
#include "casino/CasinoAccess.h"
#include "display/tween/Tweener.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/TWGenericIconJackpotOverlay.h"
#include "lobby/catalogue/CatalogueAccess.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/TWGenericIconModelBase.h"
#include "lobby/icons/TWGenericIconVIPOverlay.h"
#include "lobby/icons/TWGenericIconView.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWInAppManager.h"
#include "ui/popups/TWPopupManager.h"

namespace tarnwick {
namespace {

using velisto::Tweener;
using velisto::TweenUpdate;

constexpr std::int64_t kSecondsPerDay = 86400;
// This is 15,552,000 seconds. A countdown of exactly that length is still formatted; one second
// more gives an empty string.
constexpr std::int64_t kLongestCountdown = 180 * kSecondsPerDay;
constexpr int kGlowTicks = 150;
constexpr int kTapPulseTicks = 10;
constexpr int kTapPulseSwells = 2;
constexpr float kUnlockTextGrowth = 0.2f;
constexpr float kUnlockAtScale = 1.15f;
constexpr int kTwistDelay = 40;
constexpr float kTwistAngle = 10;
constexpr int kTwistSwings = 1;
/// A countdown second is this many updates, one more than a second of frames.
constexpr int kUpdatesPerCountdownSecond = 60;
constexpr int kOrientationRestAtTop = 150;
constexpr int kOrientationRestAtBottom = 15;
// RockOrientationBadge turns round on exact equality with these two limits. The angle starts at 90
// and moves by whole degrees, which a float holds exactly; a limit with a fraction would be
// stepped over and the badge would keep turning.
constexpr float kOrientationTop = 90;
constexpr float kOrientationBottom = 45;

bool IsPlayable(TWMachineState state) { return state == kMachineStateDownloaded || state == kMachineStateReady; }

} // namespace

std::string TWGenericIconView::FormatTimeToHMS(std::int64_t seconds) {
    return seconds > kLongestCountdown ? std::string() : velisto::VLSUtils::FormatTimeToHMS(seconds);
}

void TWGenericIconView::IconTouched() {
    TWGenericIconModelBase* model = GetIconModel();
    const TWMachineVO* machine = Machine();
    // Checked here for the whole tap, because TouchLoungeMachine and TouchByState dereference
    // Machine() without a test of their own.
    if (!model || !machine) return;
    // A tap that the lounge takes ends here, so the play button entry stays and neither the
    // delegate nor the model hears of it.
    if (TouchLoungeMachine()) return;
    TouchByState();
    Catalogue().getShowPlayBtnForMachine()->Remove(machine->identifier);
    if (vipOverlay) vipOverlay->IconTouched(PlayerVIPTier(), machine->VIPTier, IsUnlocked());
    if (delegate) delegate->OnMachineIconTouched(machine->identifier);
    // A popup that this tap opens grows out of the icon.
    TWPopupManager::GetInstance()->SetPopupStartPosition(static_cast<float>(GetWorldCoordinateX(width / 2)),
                                                         static_cast<float>(GetWorldCoordinateY(-(height / 2))));
    model->OnIconTapped(source);
}

// Returns true when the tap is used up, even if nothing visible came of it, and false to leave it
// to TouchByState.
bool TWGenericIconView::TouchLoungeMachine() {
    const TWMachineState state = State();
    const TWMachineVO& machine = *Machine();
    if (!source.empty() || loungeName.empty() || !LoungeIsOpen()) return false;
    if (!IsPlayable(state) && state != kMachineStateLocked) return false;
    // The tap is swallowed: for a machine of tier 3 and a player of tier 2 nothing opens, and the
    // ordinary handling is skipped too.
    if (machine.VIPTier > TWVIPManager::GetInstance()->GetCurrentVIPTier()) return true;

    const bool open = state != kMachineStateLocked;
    // A locked machine is still passed on once the level is high enough. With an unlock level of
    // 20, a player at 20 gets through with `open` false, while one at 19 sees the pulse instead.
    const bool levelReached = whitelabel::Casino().GetCurrentLevel() >= loungeDefaults->unlockLevel;
    if (open || levelReached) {
        Catalogue().OnJackpotMachineIconTapped(machine.identifier, open);
    } else {
        StartUnlockPulse();
    }
    if (jackpotOverlay && jackpotOverlay->getIsVisible() && !open && !levelReached) {
        jackpotOverlay->IconTouched(loungeDefaults);
    }
    return true;
}

void TWGenericIconView::TouchByState() {
    const TWMachineVO& machine = *Machine();
    switch (State()) {
    case kMachineStateDownloaded:
    case kMachineStateReady:
        if (VLSDrawable* play = GetIconObject("IconPlayAnim")) {
            // Back to the first frame, so that a repeated tap plays the animation from its start.
            play->SetFrame(0);
            play->SetAnimated(true);
            play->SetVisible(true);
        }
        break;
    case kMachineStateUnavailable:
        // A cross-promotion link wins over the store, even when updateToPlay is set. With neither
        // of them the tap opens nothing here.
        if (machine.crossPromoUrl.empty() && machine.updateToPlay) {
            velisto::TWGenericUtils::OpenURL(Catalogue().GetStoreUrl());
        } else if (!machine.crossPromoUrl.empty()) {
            velisto::TWGenericUtils::OpenURL(machine.crossPromoUrl);
            const PlayerBalances balances = PlayerBalances::Current();
            TarnwickAnalyticsManager::GetInstance()->TrackGUI("cross_promo", machine.identifier, "click",
                                                              balances.coins, balances.xp, "", TrackingTarget::InHouse,
                                                              machine.crossPromoGame, "");
        }
        break;
    case kMachineStateUnsupported: TWGame::GetInstance()->LoadPopup("PlatformBlockedPopup", true, false); break;
    case kMachineStateLocked:
        Show("unlockGlowBase", true);
        if (GetIconObject("UnlockInfo")) {
            Show("UnlockInfo", true);
            SetPictureColour(0.4f);
            // Also drops the timer of an earlier tap, so the glow lasts its full 150 ticks from
            // the latest one. It must run before AddTween and StartUnlockPulse, whose new tweens
            // it would otherwise remove.
            Tweener::RemoveTweensInAScreen(this);
            // The removal took the pulse's tweens with it.
            unlockPulseRunning = false;
            // No update function is given: the tween is only a timer that calls GlowTweenCompleted
            // after 150 ticks.
            Tweener::AddTween(velisto::kTweenEaseInSine, 0, 1, kGlowTicks,
                              {this, &TWGenericIconView::GlowTweenCompleted});
        }
        StartUnlockPulse();
        break;
    default: break;
    }
}

void TWGenericIconView::GlowTweenCompleted() {
    ShowAll({"unlockGlowBase", "UnlockInfo"}, false);
    SetPictureColour(1);
}

// A tap during a running pulse is ignored, since a second chain would drive the same two scales.
// The flag must therefore be cleared whenever the tweens are removed from outside, or the icon
// would not pulse again.
void TWGenericIconView::StartUnlockPulse() {
    if (!GetIconObject("UnlockText") || !GetIconObject("UnlockAt") || unlockPulseRunning) return;
    unlockPulseRunning = true;
    unlockPulseCount = 1;
    UnlockTween();
}

// Starts a swell, or ends the pulse once the count is past 2. The first swell runs at count 1,
// with 10 ticks of growing and 10 of shrinking; by then the count is 2, which still passes the
// test.
void TWGenericIconView::UnlockTween() {
    if (unlockPulseCount > kTapPulseSwells) {
        unlockPulseRunning = false;
        return;
    }
    // The object is looked up at each step, so one that is missing is skipped. The inner lambda
    // keeps the bare `name` pointer, so pass string literals or text that outlives the tween.
    const auto scaleOf = [this](const char* name) {
        return TweenUpdate(this, [this, name](double scale) {
            if (VLSDrawable* object = GetIconObject(name)) object->SetScaleFromCenter(static_cast<float>(scale));
        });
    };
    Tweener::AddTween(velisto::kTweenEaseInSine, unlockTextScale, unlockTextScale + kUnlockTextGrowth, kTapPulseTicks,
                      {this, &TWGenericIconView::UnlockTweenComplete}, scaleOf("UnlockText"));
    Tweener::AddTween(velisto::kTweenEaseInSine, 1, kUnlockAtScale, kTapPulseTicks,
                      {this, &TWGenericIconView::UnlocksAtTweenComplete}, scaleOf("UnlockAt"));
}

// The counting is done in the text's half of the pulse; UnlocksAtTweenComplete leaves
// unlockPulseCount alone.
void TWGenericIconView::UnlockTweenComplete() {
    ++unlockPulseCount;
    Tweener::AddTween(velisto::kTweenEaseOutSine, unlockTextScale + kUnlockTextGrowth, unlockTextScale, kTapPulseTicks,
                      {this, &TWGenericIconView::UnlockTween}, TweenUpdate(this, [this](double scale) {
                          if (VLSDrawable* text = GetIconObject("UnlockText"))
                              text->SetScaleFromCenter(static_cast<float>(scale));
                      }));
}

void TWGenericIconView::UnlocksAtTweenComplete() {
    Tweener::AddTween(velisto::kTweenEaseOutSine, kUnlockAtScale, 1, kTapPulseTicks,
                      {this, &TWGenericIconView::UnlockTween}, TweenUpdate(this, [this](double scale) {
                          if (VLSDrawable* sprite = GetIconObject("UnlockAt"))
                              sprite->SetScaleFromCenter(static_cast<float>(scale));
                      }));
}

void TWGenericIconView::HighlightIcon() {
    // Without a picture there is nothing to turn, so the request is only remembered in
    // highlightPending.
    if (!iconImage) {
        highlightPending = true;
        return;
    }
    twistCount = 0;
    Tweener::AddDelay(kTwistDelay, {this, &TWGenericIconView::StartIconTwist});
}

// The first leg covers 10 degrees in 5 ticks and the later swings 20 degrees in 10, so the speed
// stays the same.
void TWGenericIconView::StartIconTwist() {
    Tweener::AddTween(velisto::kTweenEaseNone, 0, -kTwistAngle, 5,
                      {this, &TWGenericIconView::HighlightIconTwistComplete}, TweenUpdate(this, [this](double angle) {
                          if (iconImage) iconImage->SetRotation(static_cast<float>(angle));
                      }));
}

// Runs at the end of each leg and starts the next from the side just reached. From the initial
// values the angle goes 0, -10, 10, -10, 10, 0: twistCount rises on each arrival at 10, and at 2
// the last leg returns to rest with no callback. twistRising is then true again, ready for another
// highlight.
void TWGenericIconView::HighlightIconTwistComplete() {
    float from = kTwistAngle;
    if (std::exchange(twistRising, false)) {
        from = -kTwistAngle;
    } else {
        twistRising = true;
        ++twistCount;
    }
    const TweenUpdate twist(this, [this](double angle) {
        if (iconImage) iconImage->SetRotation(static_cast<float>(angle));
    });
    if (twistCount > kTwistSwings) {
        Tweener::AddTween(velisto::kTweenEaseNone, from, 0, 10, {}, twist);
    } else {
        Tweener::AddTween(velisto::kTweenEaseNone, from, -from, 10,
                          {this, &TWGenericIconView::HighlightIconTwistComplete}, twist);
    }
}

void TWGenericIconView::RockOrientationBadge() {
    if (orientationCountdownActive) --orientationCountdown;
    // After a rest the countdown stays at 0, so the following calls get past this line and move
    // the badge until a limit sets a new rest.
    if (orientationCountdown != 0) return;
    orientationCountdownActive = false;
    VLSDrawable* badge = GetIconObject("Orientation");
    if (!orientationRocking || !badge) return;
    if (orientationRising) {
        badge->SetRotation(orientationAngle);
        orientationAngle += 1;
    } else {
        orientationAngle -= 1;
        badge->SetRotation(orientationAngle);
    }
    const float rotation = badge->GetRotation();
    if (rotation == kOrientationTop) {
        orientationCountdownActive = true;
        orientationCountdown = kOrientationRestAtTop;
        orientationRising = false;
    } else if (rotation == kOrientationBottom) {
        orientationCountdownActive = true;
        orientationCountdown = kOrientationRestAtBottom;
        orientationRising = true;
    }
}

void TWGenericIconView::CountDownTimedUnlock() {
    TWMachineVO* machine = Machine();
    TWGenericIconModelBase* model = GetIconModel();
    if (!machine || !model) return;
    if (!machine->isTimedUnlock) {
        SetText("TimerText", "");
        return;
    }
    // Reached on the call after the last second was taken off, or at once if the machine came with
    // no time left.
    if (machine->timedUnlockSecondsLeft < 1) {
        Catalogue().ResetGiftedMachine(machine->identifier, model->getCategory());
        UpdateViewWithStatus(model->UpdateMachineStatus());
        Catalogue().ResetGiftedMachine(machine->identifier, model->getCategory());
        return;
    }
    // With the count at 0, 60 calls only raise it; the next one resets it and takes off a second.
    if (timerTickCount != kUpdatesPerCountdownSecond) {
        ++timerTickCount;
        return;
    }
    timerTickCount = 0;
    if (GetIconObject("TimerText")) {
        // The remaining time is kept in the machine, not in the view, and only a tile whose layout
        // has a TimerText takes seconds off it.
        --machine->timedUnlockSecondsLeft;
        SetText("TimerText", FormatTimeToHMS(machine->timedUnlockSecondsLeft));
    }
}

void TWGenericIconView::BuyRoom() {
    const TWMachineVO* machine = Machine();
    if (!machine || !CanSellRoom(State())) return;
    TWInAppManager& store = *TWInAppManager::GetInstance();
    store.BuyProduct(store.GetInAppVOWithOutPackName(machine->purchasePackId), "");
}

// The handler is given no machine id, so it asks the catalogue whether this icon's room is among
// those bought, and leaves the icon unchanged if not. A bought room still goes through the
// download state when its files are needed.
void TWGenericIconView::OnPurchaseSuccess() {
    TWGenericIconModelBase* model = GetIconModel();
    const TWMachineVO* machine = Machine();
    if (!model || !machine || !whitelabel::GameData().isPurchaseEnabled() || State() != kMachineStateLocked) return;
    if (!Catalogue().IsPurchasedRoomAvailable(machine->identifier, model->getCategory())) return;
    model->setMachineState(machine->NeedsDownload() ? kMachineStateNotDownloaded : kMachineStateReady);
}

} // namespace tarnwick
