/*
 * Runs the HUD's native animations as chains: a method starts an animation by name, and when that
 * name comes back to AnimationDelegate the next link starts or hidden views return. The level-up
 * chain leads from the meter and coin animations to the piggy bank, whose reward waits between
 * links in piggyBankReward and piggyRewardPending. The cart and tournament views trade places by
 * folding one and then unfolding the other. Message bubbles sit in host widgets of their own, one
 * per kind, owned by _msgBubbleWidget.
 */
#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/levels/TWLevelManager.h"
#include "lobby/hud/HudMessageBubbleWidget.h"
#include "lobby/hud/HudWidget.h"
#include "lobby/hud/NativeUIAccess.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/AnalyticsVocabulary.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/PlaySoundEffect.h"

// The HUD widget's level-up and piggy-bank chains, the cart and tournament flip, and its bubbles.

namespace tarnwick {
namespace {

constexpr const char* kAnimatedMeter = "hud_xp_meter";
constexpr const char* kPiggy = "hud_piggy";
constexpr const char* kAnimatedCartView = "hud_split_cart_button_widget";
constexpr const char* kAnimatedTournamentView = "hud_duelora_widget";
// Joined to a view's name, this makes the animation name that AnimationDelegate gets back, such as
// hud_duelora_widget_down. No branch there matches the _up names, so an unfold ends its flip.
constexpr const char* kFold = "_down";
constexpr const char* kUnfold = "_up";
constexpr float kFlipSeconds = 0.1F;
constexpr float kFolded = 0.1F;
constexpr int kBubbleDelayFrames = 60;
constexpr int kAnimatedBubbleUpdates = 300;
constexpr velisto::SideMenuButtonType kAnimatedTournamentButton = velisto::SideMenuTournament;
constexpr int kAnimatedNoButton = 3;

using whitelabel::GenericHud;

whitelabel::WLUtility& Utility() { return *whitelabel::WLUtility::GetInstance(); }

std::string AlertText() {
    const TournamentManager* tournaments = TWGame::GetTournamentManager();
    return tournaments ? tournaments->GetAlertText() : std::string();
}

} // namespace

// The portrait suffix goes first, so level_up_anim_portrait takes the level_up_anim branch. The
// names must stay equal to those given to PlayAnimation, or the chain stops at that link.
void HudWidget::AnimationDelegate(std::string animationName) {
    const std::string name = WithoutPortrait(std::move(animationName));
    engine::Log("HudWidget::AnimationDelegate %s", name.c_str());
    if (name == "level_up_anim") {
        // ShowLevelUpAnimation left the meter at 0; the progress held back until now fills it.
        SetMeterProgression(kAnimatedMeter, pendingXPProgress, true, viewId);
        pendingXPProgress = -1;
    } else if (name == "level_up_coin") {
        ShowPiggyWinAnimation();
    } else if (name == "piggy_win_anim") {
        ShowPiggyCoinAnimation();
        ShowPiggyCollectedAnimation();
    } else if (name == "piggy_collected_anim") {
        SetViewVisibility(kPiggy, true);
        // The chain ends here when there was a reward; ShowPiggyWinAnimation clears the same flag
        // when there is none. Without both, the level-up would stay marked as in progress.
        Utility().setLevelUpAnimationInProgress(false);
    } else if (name == "piggy_small_bets_anim" || name == "piggy_max_bet_anim") {
        SetViewVisibility(kPiggy, true);
    } else if (name == std::string(kAnimatedTournamentView) + kFold) {
        FinishFlipToCart();
    } else if (name == std::string(kAnimatedCartView) + kFold) {
        FinishFlipToTournament();
    }
}

void HudWidget::ShowLevelUpAnimation() {
    PlayAnimation("level_up_anim", viewId);
    SetMeterProgression(kAnimatedMeter, 0, false, viewId);
    ShowLevelUpCoinAnimation();
}

void HudWidget::ShowLevelUpCoinAnimation() { PlayAnimation("level_up_coin", viewId); }

// The reward stays zero unless the level-up toaster is on, and a zero reward ends the chain at
// once. With a reward of 500 the piggy is hidden and 500 is reported to analytics, but the balance
// grows only when piggy_win_anim comes back and CreditPendingPiggyReward runs.
void HudWidget::ShowPiggyWinAnimation() {
    piggyBankReward = 0;
    if (Utility().getShowLevelUpToaster())
        piggyBankReward = TWLevelManager::GetInstance()->CalculateRoundedPiggyBankReward();
    if (piggyBankReward != 0) {
        SetViewVisibility(kPiggy, false);
        velisto::PlaySoundEffect("Piggy_Animation.mp3");
        PlayAnimation("piggy_win_anim", viewId);
        TWCasinoManager::GetInstance()->TriggerMachineEventCoinSource(
            SourceType::Free, AnalyticsVocabulary::piggy_bank, piggyBankReward, "",
            std::to_string(TWLevelManager::GetInstance()->GetCurrentLevel()));
        piggyRewardPending = true;
    } else {
        Utility().setLevelUpAnimationInProgress(false);
    }
    if (TWGenericHud* hud = GenericHud()) hud->RefreshHUD(true);
}

void HudWidget::ShowPiggyCoinAnimation() {
    velisto::PlaySoundEffect("PiggyCoinFly.mp3");
    PlayAnimation("piggy_coin_anim", viewId);
    CreditPendingPiggyReward();
}

void HudWidget::CreditPendingPiggyReward() {
    if (!piggyRewardPending) return;
    // Cleared before the coins are added, so a second call finds nothing pending and one reward is
    // paid once.
    piggyRewardPending = false;
    TWCasinoManager::GetInstance()->AddPrimaryCurrency(piggyBankReward);
    // Booked at once, as the toaster's reward is, so that a page which reads its balance from the server hears of it.
    if (whitelabel::WLGameDelegate* casino = whitelabel::CasinoDelegate()) casino->SaveLevelUpCoins();
}

void HudWidget::ShowPiggyCollectedAnimation() {
    velisto::PlaySoundEffect("Piggy_Repair.mp3");
    PlayAnimation("piggy_collected_anim", viewId);
}

void HudWidget::ShowPiggySmallBetsAnimation() {
    SetViewVisibility(kPiggy, false);
    PlayAnimation("piggy_small_bets_anim", viewId);
    velisto::PlaySoundEffect("MinBet.mp3");
}

void HudWidget::ShowPiggyMaxBetAnimation() {
    SetViewVisibility(kPiggy, false);
    PlayAnimation("piggy_max_bet_anim", viewId);
    velisto::PlaySoundEffect("MaxBet.mp3");
}

// Folds the view that is to go; the other one appears when the fold's name comes back. To show the
// tournament, the cart's height scale runs from 1.0 to 0.1 in 0.1 seconds, and
// hud_split_cart_button_widget_down then leads to FinishFlipToTournament. Portrait, where
// orientationSuffix is not empty, plays no flip.
void HudWidget::ToggleCartAndDuelora(bool showTournament, bool openSideMenu) {
    openSideMenuAfterSwap = openSideMenu;
    if (!orientationSuffix.empty()) return;
    PlayScaleAnimation(viewId, showTournament ? kAnimatedCartView : kAnimatedTournamentView, kFold, 1.0F, 1.0F, 1.0F,
                       kFolded, 0, kFlipSeconds);
}

void HudWidget::FinishFlipToCart() {
    SetViewVisiblity(kAnimatedTournamentView, false);
    PlayScaleAnimation(viewId, kAnimatedCartView, kUnfold, 1.0F, kFolded, 1.0F, 1.0F, 0, kFlipSeconds);
    SetViewVisiblity(kAnimatedCartView, true);
}

void HudWidget::FinishFlipToTournament() {
    // One request opens the side menu once: the flag is cleared here, so the next flip leaves the
    // menu alone unless asked again. The bubble follows 60 frames later.
    if (openSideMenuAfterSwap) {
        velisto::PlaySoundEffect("Hud_sparkle.mp3");
        openSideMenuAfterSwap = false;
        if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->OpenSideMenu();
        velisto::Tweener::AddTween("EaseNone", 0, 1, kBubbleDelayFrames,
                                   Callback(this, &HudWidget::ShowMessageBubbleAfterDelay));
    }
    NativeUI().PlayAnimation("hud_flip_anim_left", viewId);
    NativeUI().PlayAnimation("hud_flip_anim_right", viewId);
    SetViewVisiblity(kAnimatedCartView, false);
    PlayScaleAnimation(viewId, kAnimatedTournamentView, kUnfold, 1.0F, kFolded, 1.0F, 1.0F, 0, kFlipSeconds);
    SetViewVisiblity(kAnimatedTournamentView, true);
}

void HudWidget::ShowMessageBubbleAfterDelay() {
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager())
        sideMenu->ShowSideMenuMessageBubble(kAnimatedTournamentButton, AlertText(), kAnimatedBubbleUpdates, true);
}

void HudWidget::ShowMessageBubble(const std::string& text, MessageBubbleType kind, int buttonType,
                                  std::optional<EnginePoint> pointAt) {
    // A kind already on show keeps its bubble and text; the new request is dropped until
    // HideMessageBubble frees the entry.
    if (_msgBubbleWidget.contains(kind)) return;
    velisto::Owned<HudWidget> host = velisto::MakeOwned<HudWidget>(false);
    host->bubbleHost = true;
    host->boxPointsAt = pointAt;
    if (kind == SideMenuMessageBubble) {
        host->ShowSideMenuMessageBox(text, buttonType);
    } else {
        host->ShowHudMessageBox(text);
    }
    _msgBubbleWidget[kind] = std::move(host);
}

bool HudWidget::HideMessageBubble(MessageBubbleType kind) {
    const auto found = _msgBubbleWidget.find(kind);
    if (found == _msgBubbleWidget.end()) return false;
    // The result is taken before the erase, which lets go of the host and invalidates the
    // iterator.
    const bool hidden =
        kind == SideMenuMessageBubble ? found->second->HideSideMenuMessageBox() : found->second->HideHudMessageBox();
    _msgBubbleWidget.erase(found);
    return hidden;
}

void HudWidget::HideMessageBubbles() {
    while (!_msgBubbleWidget.empty()) HideMessageBubble(_msgBubbleWidget.begin()->first);
}

HudWidget* HudWidget::GetBubbleHost(MessageBubbleType kind) {
    const auto found = _msgBubbleWidget.find(kind);
    return found != _msgBubbleWidget.end() ? found->second.get() : nullptr;
}

// Loading the layout is what fills messageBubble; a bubble already there is reused with the new
// text.
void HudWidget::ShowHudMessageBox(const std::string& text) {
    if (!messageBubble) LoadLayout("Hud_MessageBubbleWidget", 1);
    if (!messageBubble) return;
    messageBubble->UpdateMessage(text);
    messageBubble->SetViewVisibility(true);
    messageBubble->SetItemViewVisibility("Arrow_Right_Center", false);
    messageBubble->SetItemViewVisibility("Arrow_Top_Center", true);
}

bool HudWidget::HideHudMessageBox() { return RemoveMessageBubble(); }

bool HudWidget::RemoveMessageBubble() {
    HudMessageBubbleWidget* bubble = messageBubble;
    if (!bubble) return false;
    // Cleared before the bubble is told to go, because the bubble reports back through
    // RemovingMessageBubble, which then has nothing left to clear.
    messageBubble = nullptr;
    bubble->RemoveMessageBubble();
    return true;
}

void HudWidget::RemovingMessageBubble(HudMessageBubbleWidget* bubble) {
    if (bubble == messageBubble) messageBubble = nullptr;
}

void HudWidget::ShowLOCNotificationBubble(long duration) {
    if (!TWPopupManager::GetInstance()->PollIdleStatus() || TWGame::GetInstance()->getFeatureRevealInProgress()) return;
    if (!currencyFrameLayout) return;
    const velisto::layoutData& frame = *currencyFrameLayout;
    // The entry's x and y are its centre, and its w and h are twice the drawn size. With x 400, y
    // 700, w 200 and h 80, left is 350, top 720 and height 40, so the bubble is placed at 350,
    // 680, the frame's lower edge.
    const auto left = static_cast<int>(frame.x - frame.w / 4);
    const auto top = static_cast<int>(frame.y + frame.h / 4);
    const auto height = static_cast<int>(frame.h / 2);
    const bool portrait = !orientationSuffix.empty();
    velisto::TWWidgetView* bubble = HudMessageBubbleWidget::PresentBubble(
        "BoxBubbleType1", "Arrow_Top_Center", {PopupText("LOCMessage")}, static_cast<float>(left),
        static_cast<float>(top - height), 0, 0, duration, this, kAnimatedNoButton, portrait, true, portrait ? 0 : -1,
        false);
    messageBubble = dynamic_cast<HudMessageBubbleWidget*>(bubble);
}

} // namespace tarnwick
