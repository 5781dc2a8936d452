/*
 * Keeps one native HUD widget per orientation and makes the one in use the target of the show,
 * hide, button and animation calls, which do nothing while none is loaded. LoadNativeHUD sets that
 * target and HideWebGameHUD clears it, keeping or destroying the widgets, and puts the cart and
 * tournament place back to the cart. Bubbles pass a common popup check and partly share a bubble
 * type kept by the tournament manager, so that one box does not open over another. A coin flight
 * runs through the game delegate and ends in CoinsCollectionCompleted, which tells the requester,
 * refreshes the HUD and passes the balance on to the active machine.
 */
#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "features/leaderboards/DueloraWidget.h"
#include "features/leaderboards/TournamentManager.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/HudMessageBubbleWidget.h"
#include "lobby/hud/HudWidget.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/PlaySoundEffect.h"

// The native HUD over web games, the bubbles, the cart and tournament swap and the coin flights.

namespace tarnwick {
namespace {

constexpr MsgBubbleType kNoBubble = NoMessageBubble;
constexpr MsgBubbleType kHudBubble = HudMsgBubble;
constexpr MessageBubbleType kSideMenuKind = SideMenuMessageBubble;
constexpr MessageBubbleType kHudKind = HudMessageBubble;
constexpr int kNativeNoButton = 3;
constexpr velisto::SideMenuButtonType kNativeTournamentButton = velisto::SideMenuTournament;

// Without a tournament manager this reads as no bubble, and SetBubbleType drops its value, so the
// one-box-at-a-time rule holds only while the manager exists.
int BubbleType() {
    return whitelabel::TournamentsIfAny() ? whitelabel::TournamentsIfAny()->getCurrentMessageBubbleType() : kNoBubble;
}

void SetBubbleType(MsgBubbleType type) {
    if (whitelabel::TournamentsIfAny()) whitelabel::TournamentsIfAny()->setCurrentMessageBubbleType(type);
}

/// Only the native HUD's level-up chain ends the level-up's state, and the piggy bank's bet hints wait for that end: a
/// chain that cannot run, or whose widget is gone, ends it here, or no hint would play again in the run.
void EndLevelUpAnimation() { whitelabel::WLUtility::GetInstance()->setLevelUpAnimationInProgress(false); }

// A bubble refused here is not queued; the caller has to ask again.
bool MayShowBubble() {
    return TWPopupManager::GetInstance()->PollIdleStatus() && !TWGame::GetInstance()->getFeatureRevealInProgress();
}

// The display list holds a borrowed pointer, so the widget leaves the list before its owner frees
// it. An orientation that was never made is skipped.
void HideAndDestroy(velisto::DisplayContainer& list, velisto::Owned<HudWidget>& widget) {
    if (!widget) return;
    (void)list.removeDisplayChild(widget.get());
    widget.reset();
}

} // namespace

// While a HUD is in use its widget is kept whatever `portrait` says, so a change of orientation
// needs HideWebGameHUD first. The side menu is rebuilt on every call.
void TWGenericHud::LoadNativeHUD(bool portrait, bool showSideMenu) {
    if (!nativeHud) {
        velisto::Owned<HudWidget>& kept = portrait ? portraitNativeHud : landscapeNativeHud;
        TWGameDelegate* game = gameDelegate.Get();
        // The widget is made once per orientation and used again until it is destroyed. If there
        // is no delegate or the making fails, `kept` stays empty and the next load tries again.
        if (!kept && game) {
            velisto::Owned<velisto::TWWidgetView> made =
                game->CreateWidgetView(portrait ? "PortraitHudWidget" : "HudWidget");
            // The type is checked before ownership is released: a view of another type stays in
            // `made` and is freed with it, instead of leaking.
            if (auto* widget = dynamic_cast<HudWidget*>(made.get()))
                kept.reset(static_cast<HudWidget*>(made.release()));
        }
        nativeHud = kept.get();
        if (nativeHud) {
            nativeHud->BringNativeViewToFront();
            // A widget that is used again may still carry an old bubble. A running timer resumes
            // instead of starting over: with `locTimer` at 120 the widget is given 120 updates,
            // not the full 300.
            if (locTimer < 1) {
                nativeHud->RemoveMessageBubble();
            } else {
                nativeHud->ShowLOCNotificationBubble(locTimer);
            }
            // Borrowed, because the orientation members own the widget; each path that drops it
            // must take it off the list.
            AddBorrowedChild(nativeHud);
        }
    }
    TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager();
    if (!sideMenu) return;
    sideMenu->RemoveSideMenu();
    // The old menu is gone by now, so with this flag off no side menu is left after the load.
    if (sideMenu->getCreateSideMenuOnMachineLoad()) sideMenu->CreateSideMenu(portrait, showSideMenu);
}

void TWGenericHud::HideWebGameHUD(bool destroyWidgets) {
    if (nativeHud) {
        nativeHud->HideWebGameHUD();
        // `locTimer` is left alone here, so the next load can show the rest of the notification.
        nativeHud->RemoveMessageBubble();
        // Both orientations go, not just the one in use. A level-up chain running on a destroyed
        // widget could not report its end, so its state is ended here.
        if (destroyWidgets) {
            HideAndDestroy(*this, landscapeNativeHud);
            HideAndDestroy(*this, portraitNativeHud);
            EndLevelUpAnimation();
        } else {
            (void)removeDisplayChild(nativeHud);
        }
        // Cleared in both cases: after destruction the pointer would dangle, and after a plain
        // hide the next load must choose by orientation again.
        nativeHud = nullptr;
    }
    // The swap starts again from the cart button. The fold and the unfold move the heights by steps, so the timer is
    // left folded as a fold leaves it, and the place is known to show the cart: a timer reset while it showed would
    // otherwise be folded once more, past nothing, and drawn upside down.
    if (dueloraWidget) {
        dueloraWidget->SetYScaleFromCenter(kFoldedSlotScale);
        dueloraWidget->SetVisibility(false);
    }
    if (cartWidget) {
        cartWidget->SetYScaleFromCenter(1);
        cartWidget->SetVisibility(true);
    }
    // Matches the heights set above, so the next toggle to the tournament counts as a switch and
    // unfolds the timer from 0.1, while a toggle to the cart plays nothing.
    slotShowsTournament = false;
}

void TWGenericHud::ShowWebGameHUD() {
    if (nativeHud) nativeHud->ShowWebGameHUD();
}

void TWGenericHud::ShowNativeHUD() { ShowWebGameHUD(); }

void TWGenericHud::HideNativeHUD() {
    if (nativeHud) nativeHud->HideWebGameHUD();
}

void TWGenericHud::BringNativeViewToFront() {
    if (nativeHud) nativeHud->BringNativeViewToFront();
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->BringNativeViewToFront();
}

// `isHUDEnabled` changes only together with a loaded native HUD; without one the call leaves the
// flag as it was.
void TWGenericHud::EnableHudButtons() {
    if (!nativeHud) return;
    isHUDEnabled = true;
    nativeHud->EnableAllHUDButtons();
}

void TWGenericHud::DisableHudButtons() {
    if (!nativeHud) return;
    isHUDEnabled = false;
    nativeHud->DisableAllHUDButtons();
}

void TWGenericHud::UpdatePendingXPProgress() {
    if (nativeHud) nativeHud->UpdatePendingProgress();
}

void TWGenericHud::ShowLevelUpAnim() {
    // With no widget to play the chain, the level-up state is ended at once so that whatever waits
    // for it goes on.
    if (!nativeHud) return EndLevelUpAnimation();
    nativeHud->ShowLevelUpAnimation();
    nativeHud->UpdatePendingProgress();
}

void TWGenericHud::ShowHudLevelUpAnimation() {
    if (nativeHud) nativeHud->ShowLevelUpAnimation();
}

void TWGenericHud::ShowHudLevelUpCoinAnimation() {
    if (nativeHud) nativeHud->ShowLevelUpCoinAnimation();
}

void TWGenericHud::ShowPiggyMaxBetAnimation() {
    if (nativeHud) nativeHud->ShowPiggyMaxBetAnimation();
}

void TWGenericHud::ShowPiggySmallBetsAnimation() {
    if (nativeHud) nativeHud->ShowPiggySmallBetsAnimation();
}

void TWGenericHud::PlayCartAndDueloraAnimation(bool showTournament, bool openSideMenu) {
    if (nativeHud) nativeHud->ToggleCartAndDuelora(showTournament, openSideMenu);
}

// Zero without a native HUD, so a layout can subtract the height without a check.
float TWGenericHud::GetNativeHUDHeight() const { return nativeHud ? nativeHud->GetNativeHUDHeight() : 0.0F; }

void TWGenericHud::ToggleCartAndDuelora(bool showTournament, bool withAlert) {
    // The two widgets share one place, so with either missing there is nothing to swap.
    if (!cartWidget || !dueloraWidget) return;
    // The fold and the unfold change the heights by steps, so they play only when the place changes sides.
    const bool switches = showTournament != slotShowsTournament;
    // Updated before the animation, so a repeated call for the same side sets touch again but does
    // not fold twice.
    slotShowsTournament = showTournament;
    if (!showTournament) {
        cartWidget->EnableTouch();
        dueloraWidget->DisableTouch();
        if (switches) hudAnimations->PlayAnimationWithoutInit("CartAnimation");
        return;
    }
    cartWidget->DisableTouch();
    dueloraWidget->EnableTouch();
    // HideWebGameHUD leaves the timer hidden, so it is made visible before it unfolds.
    dueloraWidget->SetVisibility(true);
    if (withAlert) {
        velisto::PlaySoundEffect("Hud_sparkle.mp3");
        ShowHudMessageBox(whitelabel::TournamentsIfAny() ? whitelabel::TournamentsIfAny()->GetAlertText()
                                                         : std::string());
    }
    if (switches) hudAnimations->PlayAnimationWithoutInit("TournamentAnimation");
}

// Every text of the HUD's own box is the tournament's, so the box points at the tournament's widget.
void TWGenericHud::ShowHudMessageBox(const std::string& text) {
    // The box is also dropped while another bubble type is recorded; HideHudMessageBox or
    // HideSideMenuMessageBox clears that record.
    if (!MayShowBubble() || !getIsHudVisible() || BubbleType() != kNoBubble) return;
    std::optional<EnginePoint> underTournament;
    // The middle of the widget's width in its own coordinates, turned into world ones: a width of
    // 80 gives the local point (40, 0). Without the widget the point stays empty.
    if (dueloraWidget) underTournament = dueloraWidget->ToWorld(EnginePoint{dueloraWidget->width / 2.0F, 0});
    HudWidget::ShowMessageBubble(text, kHudKind, kNativeNoButton, underTournament);
    SetBubbleType(kHudBubble);
}

void TWGenericHud::ShowSideMenuMessageBox(const std::string& text, int buttonType) {
    if (MayShowBubble()) HudWidget::ShowMessageBubble(text, kSideMenuKind, buttonType);
}

void TWGenericHud::HideSideMenuMessageBox() {
    if (BubbleType() != kNoBubble) SetBubbleType(kNoBubble);
    HudWidget::HideMessageBubble(kSideMenuKind);
}

void TWGenericHud::HideHudMessageBox() {
    HudWidget::HideMessageBubble(kHudKind);
    // The engine tooltip and the native bubble are removed only once the game has loaded; the
    // message box and the bubble type are cleared regardless.
    const bool loaded = TWGame::GetInstance()->getGameLoadingCompleted();
    if (loaded && tooltipBubble) {
        // The bubble clears `tooltipBubble` itself as it goes.
        static_cast<HudMessageBubbleWidget*>(tooltipBubble)->RemoveMessageBubble();
    }
    if (BubbleType() != kNoBubble) SetBubbleType(kNoBubble);
    if (loaded && nativeHud) {
        nativeHud->RemoveMessageBubble();
        // Zero lets ShowLOCNotificationBubble start again and keeps a later load from bringing the
        // dismissed bubble back.
        if (locTimer > 0) locTimer = 0;
    }
}

void TWGenericHud::ShowTooltip(const std::vector<std::string>& texts) {
    if (!MayShowBubble() || !getIsHudVisible() || BubbleType() != kNoBubble) return;
    // The tooltip points at this button, so a layout without it shows none. The y passed below is
    // the centre less half the height: centre 100 and height 40 give 80.
    const velisto::VLSBasicObject* anchor = GetLayoutObjectByName("VipTierButton");
    if (!anchor) return;
    tooltipBubble =
        HudMessageBubbleWidget::PresentBubble("BoxBubbleType1", "Arrow_Top_Center", texts, anchor->GetCenterX(),
                                              anchor->GetCenterY() - anchor->GetHeight() / 2, 0.5F, 0, kBubbleUpdates,
                                              this, kNativeNoButton, false, true, -1, true);
}

void TWGenericHud::ShowLOCNotificationBubble() {
    // A timer above zero means that a notification is still running, and a second request does not
    // restart it.
    if (!nativeHud || locTimer > 0) return;
    locTimer = kBubbleUpdates;
    nativeHud->ShowLOCNotificationBubble(kBubbleUpdates);
}

void TWGenericHud::ShowNextTournamentNotificationBubble(int target, const std::string& text) {
    TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager();
    // Captures `text` by reference, which is fine because it runs before this method returns. A
    // widget of another type, or none, shows nothing.
    const auto onTournamentWidget = [this, &text] {
        if (auto* widget = dynamic_cast<DueloraWidget*>(dueloraWidget))
            widget->ShowNextTournamentMessageBubble(text, kBubbleUpdates);
    };
    switch (target) {
    case 0: return onTournamentWidget();
    case 1:
        if (sideMenu) sideMenu->ShowSideMenuMessageBubble(kNativeTournamentButton, text, kBubbleUpdates, false);
        return;
    case 2:
        // Without an active machine the message goes to the tournament widget instead of the side
        // menu.
        if (TWGameDelegate* game = gameDelegate.Get(); !game || !game->getActiveMachine()) return onTournamentWidget();
        if (sideMenu) sideMenu->ShowSideMenuMessageBubble(kNativeTournamentButton, text, kBubbleUpdates, true);
        return;
    default: return;
    }
}

void TWGenericHud::RemovingMessageBubble(HudMessageBubbleWidget*) { tooltipBubble = nullptr; }

void TWGenericHud::CollectCoinsFrom(EnginePoint point) {
    if (TWGameDelegate* game = gameDelegate.Get()) game->CollectCoinsFrom(point);
}

void TWGenericHud::CollectCoinsFrom(EnginePoint point, TWGenericHudCollectionAnimDelegate* delegate) {
    // Stored before the flight starts, so that a flight ending within the call still finds its
    // delegate. The reference is weak: a requester destroyed in mid-flight is simply not told.
    collectionDelegate = delegate;
    collectingCoins = true;
    CollectCoinsFrom(point);
}

void TWGenericHud::ClearCollectCoinsFromDelegate() { collectionDelegate = nullptr; }

void TWGenericHud::CoinsCollectionCompleted() {
    // Cleared before the delegate is told, so a new flight started from its callback keeps its own
    // flag.
    collectingCoins = false;
    if (TWGenericHudCollectionAnimDelegate* delegate = collectionDelegate.Get())
        delegate->CollectionAnimCompleted("coins");
    RefreshHUD(false);
    TWGameDelegate* game = gameDelegate.Get();
    TWMachineVO* machine = game ? game->getActiveMachine() : nullptr;
    auto* record = whitelabel::PlayerRecordIfAny();
    // The balance is posted only from inside a machine and with a player record; otherwise the HUD
    // refresh is the last step.
    if (!machine || !record) return;
    dorodavir::SpinGameManager::GetInstance()->PostCoinUpdateToTWMachines(record->GetPrimaryCurrency(), machine->name,
                                                                          whitelabel::PlayerKeyIfAny());
}

void TWGenericHud::PlaySoundCoinFly() { velisto::PlaySoundEffect(_coinCollectSound); }

} // namespace tarnwick
