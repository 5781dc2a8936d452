/*
 * Builds the main lobby from its layout entries and leads it from hidden, through the entry
 * animation, to an idle loop. Each stage hands over to the next through the sequencer's end
 * callback, or through a notification when something has held the reveal back. Two flags carry the
 * state: lobbySetupDone lets drawing begin, and revealPending lets the entry animation play once.
 * Updates refresh the custom widgets and, on coming back from another screen, offer the
 * announcements that are due. Button taps go to the game delegate, or straight to a room's single
 * machine when that is asked for.
 */
#include "lobby/screens/MainLobbyView.h"

#include "casino/CasinoAccess.h"
#include "casino/MachineIds.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "display/screens/VLSGameScreen.h"
#include "display/tween/Tweener.h"
#include "engine/audio/EngineAudio.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/leaderboards/LBAnimations.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "lobby/catalogue/TWIconContainerVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/icons/TWIconContainerData.h"
#include "lobby/screens/GenericSubLobbyModel.h"
#include "lobby/screens/MainLobby.h"
#include "lobby/screens/MainLobbyModel.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/device/PlatformSoundManager.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/scrollers/TWTileScroller.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <cctype>
#include <utility>

namespace whitelabel {

using tarnwick::TWGame;
using tarnwick::TWMachineCategory;

namespace {

// Without a delegate the reveal counts as not done, so the entry sequence may run and the custom
// widgets are not refreshed.
bool IsViewSessionRevealDone() {
    const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    return delegate && delegate->getIsMainLobbyAnimationComplete();
}

/// "SlotsButton" gives "SLOTS".
std::string ModelIdForButton(std::string name) {
    // The search restarts at the front after each cut, so a "Button" that a cut joins together
    // goes too: "ButButtonton" ends up empty. A name without the word is merely upper-cased.
    for (std::size_t at = name.find("Button"); at != std::string::npos; at = name.find("Button"))
        name.erase(at, std::char_traits<char>::length("Button"));
    return velisto::VLSString::toUpper(name);
}

// Any missing piece means not due. With requireTimeLeft the stored time is held against the server
// clock as an end time: at clock 100, an end of 101 passes and 100 does not.
bool SweepstakesSurfacingDue(bool requireTimeLeft) {
    const auto* record = TWGame::GetUserData();
    const tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    if (!record || !users || record->isSweepstakesSurfacingShown) return false;
    if (users->GetIsSweepStakesCooldownEnabled() || !users->GetIsSweepStakesEnabled()) return false;
    if (users->GetIsSweepStakesEnabledConnectSuccess() != 1 || !users->GetIsSweepstakesNextWeekEnabled()) return false;
    return !requireTimeLeft || users->GetSweepStakesRemainingTime() >= users->GetCurrentServerTime() + 1;
}

} // namespace

MainLobbyView::MainLobbyView(bool launchSingleMachineDirectly)
    : TWWidgetView("MainLobbyView"), launchSingleMachineDirectly(launchSingleMachineDirectly) {
    platformData = whitelabel::PlatformData();
    // Observing starts here and not at load. A notification that comes before the load finds no
    // sequencer and no pending reveal, so it can touch the music but starts no animation.
    velisto::Observe(kStartRevealAnimation, this, &MainLobbyView::PlayRevealAnimation);
}

MainLobbyView::~MainLobbyView() { velisto::StopObserving(kStartRevealAnimation, this); }

void MainLobbyView::OnViewLoad() {
    tarnwick::TWPlatformEventManager::GetInstance()->TriggerEvent("EnterScreen", "MainLobby", false, false, false);
    // The order matters: the animations are loaded even when the reveal was already done, because
    // the idle loop needs them on the short path too. The feature hook is asked last, and just
    // when an entry animation could really play.
    if (!LoadAnimations() || IsViewSessionRevealDone() || CheckAndTriggerFeatureReveal()) {
        RevealAnimationComplete();
        PlayBgMusic();
        setLobbySetupDone(true);
    } else {
        // Until this callback runs lobbySetupDone stays false, so Draw leaves the screen empty
        // while the rooms are put in their starting state.
        animationSequencer->SetAnimationEndCallback({this, &MainLobbyView::LobbySetupComplete});
        animationSequencer->PlayAnimationAndInit("readyToReveal", 0);
        revealPending = true;
    }
    if (const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate())
        SetCartInitiatingScreen(delegate->getActiveScreenName());
    // An empty name here marks a lobby that was not reached from another screen, and OnViewUpdate
    // then shows no return surfacings.
    if (const WLGameDelegate* delegate = CasinoDelegate()) previousScreenName = delegate->getPreviousScreenName();
    tarnwick::TWCasinoManager::GetInstance()->EnableAllHUDButtons();
}

bool MainLobbyView::LoadAnimations() {
    const auto* model = GetModel<MainLobbyModel>();
    if (!model || model->getMainLobbyAnimJSON().empty()) return false;
    animationSequencer = MakeRef<tarnwick::TWAnimationSequenceV2>(this);
    if (animationSequencer->PreLoadAnimations(model->getMainLobbyAnimJSON())) return true;
    // A sequencer without its animations is dropped, so the other methods need to test just for
    // null.
    animationSequencer = nullptr;
    return false;
}

void MainLobbyView::OnViewUnload() {
    animationSequencer = nullptr;
    for (const Weak<velisto::TWWidgetController>& controller : customWidgetControllers)
        velisto::TWWidgetsManager::GetInstance()->RemoveController(controller.Get());
    customWidgetControllers.clear();
    if (tarnwick::TWRewardingSystem* rewards = TWGame::GetRewardingSystem()) rewards->ClearActivePlacement();
}

void MainLobbyView::OnViewUpdate() {
    // Refreshing waits for the session's reveal. The references are weak, so a controller that has
    // ended elsewhere is skipped.
    if (IsViewSessionRevealDone()) {
        for (const Weak<velisto::TWWidgetController>& controller : customWidgetControllers)
            if (controller) controller->RefreshUI();
    }
    WLGameDelegate* delegate = CasinoDelegate();
    if (!previousScreenName.empty() && delegate && delegate->getShowSurfacing()) {
        // Lowered before the surfacings start, so that one return shows them once and not on each
        // update.
        delegate->setShowSurfacing(false);
        ShowReturnSurfacings();
    }
    if (soundManager) soundManager->Update();
}

void MainLobbyView::Draw() {
    if (lobbySetupDone) TWWidgetView::Draw();
}

// The entry sequence

void MainLobbyView::LobbySetupComplete() {
    const auto* record = whitelabel::PlayerRecordIfAny();
    const tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    // The welcome screen takes the place of the reveal here. The lobby is marked as set up, but
    // revealPending stays true, so a later kStartRevealAnimation still plays the entry.
    if (record && !record->onBoardingSurfacingShown && users && users->getOnboardedUserStatus() != 0) {
        WLUtility::GetInstance()->CreateCurtainRaiser("WelcomeCelebrationScreen", 1);
        setLobbySetupDone(true);
        return;
    }
    if (TriggerWelcomePopup()) return;
    PlayRevealAnimation();
    setLobbySetupDone(true);
}

// Reached from LobbySetupComplete or from the notification. When the entry has already been
// played, a further call affects the music alone.
void MainLobbyView::PlayRevealAnimation() {
    PlayBgMusic();
    const float volume = EngineAudio::Shared().GetMusicVolume();
    // Brings a lowered volume back, for example 0.4 to 1 over 50 frames. Zero is left alone, so
    // silence stays silence, and at 1 there is nothing to raise.
    if (volume > 0 && volume < 1) FadeBGM(1.0f, 50);
    // The entry moves the rooms up and fades them in by steps: played on rooms already in place, it would leave them
    // too high and overbright. So it plays once, and only after the rooms were hidden for it.
    if (!animationSequencer || !std::exchange(revealPending, false)) return;
    animationSequencer->SetAnimationEndCallback({this, &MainLobbyView::RevealAnimationComplete});
    animationSequencer->PlayAnimationWithoutInit("entryAnim", 0);
}

// Both paths meet here: the end of the entry animation, and OnViewLoad when there is no entry to
// play.
void MainLobbyView::RevealAnimationComplete() {
    if (auto* screen = GetController<MainLobby>()) screen->MainLobbyRevealAnimationComplete();
    OnMainLobbyEntry();
}

void MainLobbyView::OnMainLobbyEntry() {
    PlayMainLobbyAnim();
    mainLobbyFlowCompleted = true;
    tarnwick::TWPlatformEventManager::GetInstance()->MainLobbyRevealed();
    // The tween serves as a one-frame delay. On the short path this runs inside OnViewLoad, before
    // lobbySetupDone is set, and the popups must not open in the middle of that.
    velisto::Tweener::AddTween("EaseNone", 0, 1, 1, {this, &MainLobbyView::HandleLaunchPopups});
}

void MainLobbyView::PlayMainLobbyAnim() {
    if (!animationSequencer) return;
    // Naming itself as the end callback makes the loop, and the roulette choice is made afresh on
    // each round. It also replaces RevealAnimationComplete, which would otherwise run again after
    // the first round.
    animationSequencer->SetAnimationEndCallback({this, &MainLobbyView::PlayMainLobbyAnim});
    animationSequencer->PlayAnimationWithoutInit(IsRouletteEnabled() ? "loopAnimWithRoulette" : "loopAnim", 0);
}

// With no platform row the roulette counts as enabled.
bool MainLobbyView::IsRouletteEnabled() const { return !platformData || platformData->rouletteEnabled; }

void MainLobbyView::HandleLaunchPopups() { TWGame::GetInstance()->HandleEvent("GAME_LAUNCH_POPUPS"); }

// Music

void MainLobbyView::PlayBgMusic() {
    const auto* model = GetModel<MainLobbyModel>();
    // Music that is already playing is left to run, so the load and the reveal can both call this
    // without restarting the track.
    if (!model || velisto::VLSGameScreen::IsBackgroundMusicPlaying() || !TWGame::GetInstance()->getStatusMusic())
        return;
    velisto::VLSGameScreen::PlayBackgroundMusic(model->getMainLobbyBgMusic(), true);
}

void MainLobbyView::FadeBGM(float volume, int frames) {
    // Kept in a field because the end callback is given no value.
    fadeTargetVolume = volume;
    velisto::Tweener::AddTween("EaseNone", EngineAudio::Shared().GetMusicVolume(), volume, frames,
                               {this, &MainLobbyView::FadingComplete}, {this, &MainLobbyView::UpdateFading});
}

void MainLobbyView::UpdateFading(double volume) { EngineAudio::Shared().SetMusicVolume(static_cast<float>(volume)); }

// Sets the exact target, whatever value the last step of the tween passed on.
void MainLobbyView::FadingComplete() { EngineAudio::Shared().SetMusicVolume(fadeTargetVolume); }

// Surfacings after a return

void MainLobbyView::ShowReturnSurfacings() {
    WLUtility* utility = WLUtility::GetInstance();
    tarnwick::TWRewardingSystem* rewards = TWGame::GetRewardingSystem();
    tarnwick::TournamentManager* tournaments = TWGame::GetTournamentManager();
    const bool tournamentsOn = tournaments && tournaments->getIsDueloraEnabled();

    // One chain, so at most one branch runs: a pending reward keeps the tournament trigger from
    // being tried, and the rank-up is considered just when neither a pending reward nor
    // tournaments apply. A reward that fires raises the flag that the curtain raiser and the VIP
    // steps below check.
    if (rewards && rewards->TriggerRewardFor("PendingReward")) {
        utility->setMoveSurfacingToNextSession(true);
    } else if (tournamentsOn) {
        if (rewards && rewards->TriggerRewardFor("TournmentTrigger")) utility->setMoveSurfacingToNextSession(true);
    } else {
        ShowRankUpIfDue();
    }

    if (tournamentsOn && !utility->getMoveSurfacingToNextSession() &&
        tournaments->CheckDueloraSurfacingCanBeShown(tarnwick::SurfacingType::CurtainRaiser)) {
        tournaments->TriggerCurtainRaiser();
        tournaments->SetBlobVariableForDueloraSurfacing();
    }

    if (SweepstakesSurfacingDue(true)) {
        ReportSweepstakesSurfacing();
        utility->CreateCurtainRaiser("SweepStakes", 1);
        // Raised before the VIP check below, so the VIP unlock does not open on top of the
        // sweepstakes.
        utility->setMoveSurfacingToNextSession(true);
    }

    const auto* record = whitelabel::PlayerRecordIfAny();
    const bool vipTriggered =
        WLUtility::IsSurfacingArmed(record && record->triggerVipSurfacing, WLUtility::kVipSurfacingArmedKey);
    if (!utility->getMoveSurfacingToNextSession() && utility->CheckVipSurfacingCanBeShown() && vipTriggered) {
        utility->CreateCurtainRaiser("VipUnlock", 1);
        utility->SetBlobVariablesForVipSurfacing();
    }
}

// Two flags guard the popup: the leaderboard's says that a rank-up waits, the session's that one
// was shown. Both are updated afterwards, so a second rank-up in the same session stays unshown.
void MainLobbyView::ShowRankUpIfDue() {
    tarnwick::TWLeaderboardManager* leaderboard = TWGame::GetLeaderboardManager();
    tarnwick::LBAnimations* animations = tarnwick::LBAnimations::GetInstance();
    if (!leaderboard || !leaderboard->getShowRankUpAnimation() || animations->getRankUpShownInSession()) return;
    tarnwick::TWPopupManager::GetInstance()->AddPopup(animations->PlayAnimation(tarnwick::LBAnimType::RankUp), false);
    leaderboard->setShowRankUpAnimation(false);
    animations->setRankUpShownInSession(true);
}

void MainLobbyView::ReportSweepstakesSurfacing() { tarnwick::ReportGUI("sweepstakes", "sweepstakes_popup", "trigger"); }

// Asks without the time check, unlike the return path, so it can be true when the stored end time
// has passed.
bool MainLobbyView::IsSweepstakesSurfacingDue() { return SweepstakesSurfacingDue(false); }

// Layout entries

velisto::VLSDrawable* MainLobbyView::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Button") {
        auto* button = AddButton(entry, {this, &MainLobbyView::ButtonCallbackAction});
        button->ReturnSelf();
        return button;
    }
    if (entry.type == "WidgetRect") {
        // Draws nothing; the rect is kept for BoxForWidget and so helps just the widgets created
        // after it. With emplace, the first rect of a name wins over later ones.
        widgetRects.emplace(entry.name, entry);
        return nullptr;
    }
    if (entry.TypeContains("TileScroller")) return AddTileScroller(entry);
    if (entry.type == "CustomWidget") return AddCustomWidget(entry);
    return nullptr;
}

velisto::TWWidgetView* MainLobbyView::AddTileScroller(const velisto::LayoutEntry& entry) {
    // The first letter decides: "HTileScroller" scrolls horizontally, and a type that starts with
    // anything else vertically.
    const auto type =
        entry.type.starts_with("H") ? velisto::TileScrollerType::Horizontal : velisto::TileScrollerType::Vertical;
    auto scroller = MakeOwned<velisto::TWTileScroller>(entry.name, type);
    scroller->InitWithLayoutData(entry);
    scroller->OnViewLoad();
    // Ownership moves to the display list here, so the code after it must use the returned pointer
    // and not scroller.
    velisto::TWTileScroller* added = addDisplayChild(std::move(scroller));
    AddToInteractiveList(added);
    return added;
}

velisto::TWWidgetView* MainLobbyView::AddCustomWidget(const velisto::LayoutEntry& entry) {
    tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    // Layouts can be downloaded, so the name may be one that no factory knows.
    velisto::Owned<velisto::TWWidgetView> widget = delegate ? delegate->CreateWidgetView(entry.name) : nullptr;
    if (!widget) return nullptr;
    // The box may come from a separate rect, but the centre is then set from the widget's own
    // entry. The order matters, since the rect's position would otherwise stay.
    widget->InitWithLayoutData(BoxForWidget(entry));
    widget->SetCenterX(entry.x);
    widget->SetCenterY(entry.y);
    widget->setName(entry.name);
    velisto::TWWidgetView* added = AddTouchableWidget(std::move(widget));
    // The factories register the controllers that they make; this view refreshes and ends them.
    if (velisto::TWWidgetController* controller = added->GetController())
        customWidgetControllers.emplace_back(controller);
    return added;
}

// A rect matches when its name contains the widget's: "ShopRect" serves "Shop". The map is sorted,
// so with "BigShopRect" present as well, that one is found first. The result refers to the map or
// to the argument, so it must not outlive either.
const velisto::layoutData& MainLobbyView::BoxForWidget(const velisto::layoutData& entry) const {
    for (const auto& [name, rect] : widgetRects) {
        if (name.find(entry.name) != std::string::npos) return rect;
    }
    return entry;
}

void MainLobbyView::ButtonCallbackAction(tarnwick::TWButton* button) {
    WLGameDelegate* delegate = CasinoDelegate();
    if (lobbyButtonsTouchDisabled || !button || !delegate) return;
    const std::string name = button->getName();
    if (!delegate->IsLobbyEnabled(name)) return;
    // The direct launch is tried first. When it returns false the tap is handled as usual, so a
    // room with several machines still opens.
    if (!launchSingleMachineDirectly || !LaunchOnlyMachine(name)) delegate->HandleMainLobbyButton(name);
}

// Goes from the button's name to the room's model, its machine sheet and the sheet's single row.
// The delegate is used unchecked because ButtonCallbackAction has tested it. Each early false
// comes before anything is launched, so the caller can still open the room.
bool MainLobbyView::LaunchOnlyMachine(const std::string& buttonName) {
    // Must live until the function returns, because room points into it. A null model is covered:
    // the cast then gives null, and data with it.
    const std::unique_ptr<velisto::TWWidgetModel> model =
        CasinoDelegate()->CreateModelForID(ModelIdForButton(buttonName));
    const auto* room = dynamic_cast<const GenericSubLobbyModel*>(model.get());
    const tarnwick::TWIconContainerData* data =
        room ? room->GetWidgetData(GenericSubLobbyModel::kMachineWidget) : nullptr;
    if (!data) return false;
    const EngineDictionary* rows =
        TWGame::GetGameDataManager()->GetVODictionary<tarnwick::TWIconContainerVO>(data->machineSheet, "id");
    if (!rows || rows->Count() != 1) return false;
    const auto* row = dynamic_cast<const tarnwick::TWIconContainerVO*>(rows->begin()->value.Get());
    if (!row) return false;

    // The guess from the id can be wrong ("PKR_" holds "R_"): then the row's own category, and then the room.
    tarnwick::TWMachineManager* machines = tarnwick::TWMachineManager::GetInstance();
    TWMachineCategory category = whitelabel::MachineCategoryOfId(row->id);
    if (!machines->GetMachineData(row->id, category)) category = row->category;
    // Repeats the lookup with the category settled above, so a machine found under neither one is
    // not launched.
    if (!machines->GetMachineData(row->id, category)) return false;
    machines->LoadMachineViaDummyScreen(row->id, category, true, false, "");
    return true;
}

} // namespace whitelabel
