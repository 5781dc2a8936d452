#include "casino/TWCasinoManager.h"
#include "core/TWGameEvent.h"
#include "core/TWGameEvents.h"
#include "core/TWGameState.h"
#include "core/TWNetworkManager.h"
#include "core/loading/TWLoadingScreen.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/TWAdjustToken.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/tween/Tweener.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/challenges/DCIntroUnlockWidgetView.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/gifting/TWGiftingSystem.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "games/loaders/MachineLoader.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/TWInhouseErrorTracker.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/animation/CurtainRaiserAnimationView.h"
#include "ui/animation/StarEmitter.h"
#include "ui/popups/TransitionController.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
/// The app's popup that says the services were lost, with a reload.
constexpr const char* kConnectionLostPopup = "ConnectionLostPopup";

void ReturnToLandscape() {
    EngineUtils& display = *EngineUtils::GetInstance();
    dorodavir::SpinGameManager::DisableAutoRotate();
    if (display.getIsCurrentAutoRotateLayoutPortrait()) {
        dorodavir::WebviewBaseScreen::SetGameLoaded(false);
        TWGame::GetSideMenuManager()->HideSideMenu();
        TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
        TWGenericUtils::ResetDeviceAfterPotraitGame();
    }
    display.setAutoRotateMode(false);
    display.setGameInPortraitMode(false);
}

/// The stars and the announcement cards of a feature's reveal.
bool IsRevealScreen(VLSGameScreen* screen) {
    return dynamic_cast<StarEmitter*>(screen) || dynamic_cast<TransitionController*>(screen);
}

// A reload removes every tween, as it must, and a reveal ends only by its own: left there, the curtain (or the
// challenges' introduction under it) would hold every touch of the new session for good, over whatever screen it
// shows. It goes with the old session. A login's reload keeps the screens, and with them the reveal's: stars that would
// never lead on nor leave, a card that would never grow in nor time out, and the placeholder that holds the popups
// back until the reveal's end. They go too. Either way no screen is left to end the reveal, so none counts as running.
void WithdrawReveals(bool keepScreens) {
    CurtainRaiserAnimationView::Withdraw();
    DCIntroUnlockWidgetView::Withdraw();
    if (keepScreens) {
        bool withdrawn = false;
        for (const Ref<VLSGameScreen>& screen : VLSScreenManager::GetInstance()->GetScreens()) {
            if (!IsRevealScreen(screen.Get())) continue;
            screen->ExitScreen();
            withdrawn = true;
        }
        if (withdrawn) TWGame::GetInstance()->CloseDummyPopup();
    }
    TWGame::GetInstance()->setFeatureRevealInProgress(false);
}

void ApplyAttributionTokens() {
    const auto tokens = TWGame::GetGameDataManager()->GetVOMap<TWAdjustToken>("adjustTokens", "platform");
    if (const auto found = tokens.find(TWGenericUtils::GetPlatform()); found != tokens.end()) {
        Analytics().SetAdjustTokens(found->second->getParameters());
    }
}

void AnnounceArrival() {
    constexpr const char* kNewUserKey = "trackNewUser";
    if (!UserDefaults().getBool(kNewUserKey)) {
        return TWPlacementManager::GetInstance()->NotifyGameEventsToPlacementManager(
            MakeRef<TWGameEvent>("loadingComplete"));
    }
    UserDefaults().setBool(false, kNewUserKey);
    Analytics().TrackAdjustEvent("install");
    Analytics().TrackAdjustEvent("event1");
}

void TrackRetention(TWUserDataManager& player, const TWUserData& record) {
    const int count = tree::Int(record.getParameters(), "retentionCount", player.retentionCount);
    if (std::exchange(player.retentionCount, count) == count) return;
    Analytics().TrackRetention(count, std::to_string(record.GetPrimaryCurrency()), std::to_string(record.GetXp()),
                               std::to_string(record.GetSecondaryCurrency()));
}

void CountDaysSinceJoining(TWUserDataManager& player, const TWUserData& record) {
    const std::int64_t joined = tree::Int64(record.getParameters(), "joiningDate");
    player.daysSinceJoining = joined > 0 ? (player.GetCurrentServerTime() - joined) / kSecondsPerDay : 0;
    Analytics().SetDaysFromJoining(player.daysSinceJoining);
}

} // namespace

void TWGame::InitiateLoading(bool reload, bool socialWithoutReload) {
    state->record->Reiniting();
    state->gameDataManager->GetConfig().received = false;
    state->firstScreenOpened = false;
    state->failedStepsRetried = false;
    gameLoadingCompleted = false;

    if (reload) ResetSession(socialWithoutReload);
    if (reload && socialWithoutReload) return state->loader->OnStartFBLoadingWithoutReloadFlow();

    lobbyIdleAfterLoading = false;
    const auto screen = MakeRef<TWLoadingScreen>();
    reload ? VLSLoadingScreen::GetInstance()->LoadScreen(screen) : VLSScreenManager::GetInstance()->AddScreen(screen);
    state->loader->StartLoading(screen);
}

void TWGame::ResetSession(bool keepScreens) {
    TWLevelManager::GetInstance()->Detach();
    state->userDataManager->ResetLocalVariables();
    CreatePlayerRecord();
    TWPlatformEventManager::GetInstance()->ClearAllEvents();
    TWPlatformEventManager::GetInstance()->setGameReloaded(true);
    Tweener::RemoveAllTweens();
    WithdrawReveals(keepScreens);
    if (!keepScreens) ReturnToLandscape();
    CreateSessionManagers();
    TWMachineManager::GetInstance()->ResetMachineManagerVariables();
    state->loader->UpdateFlagsForReload(keepScreens);
    state->delegate->LoadingReinitiated();
}

void TWGame::InitiateReLoading() { Post(TWGameEvents::ReloadGame); }

void TWGame::ReloadGame() {
    state->lobbySounds = nullptr;
    currentScreen.clear();
    state->delegate->setActiveMachine(nullptr);
    whitelabel::MachineLoader::getInstance()->UnloadMachine();
    dorodavir::WebviewBaseScreen::UnloadWebView();
    VLSScreenManager::GetInstance()->RemoveAllScreens(true);

    VLSNotificationCenter::sharedNotificationCenter()->ClearFiredNotifications();
    Analytics().RecoverAfterReload();
    TWInhouseErrorTracker::GetInstance()->RecoverAfterReload();
    TWSequenceController::GetInstance()->SuspendAllParallelSequencer();
    TWSequenceController::PurgeTWSequenceController();
    JSONRPCClient::BlockCurrentNetworkCalls();

    InitiateLoading(true, false);
    TWGenericUtils::HideMaintenance();
}

void TWGame::InitiliazeGame() {
    TWUserDataManager& player = *state->userDataManager;
    ApplyAttributionTokens();
    AnnounceArrival();
    TrackRetention(player, *state->record);
    CountDaysSinceJoining(player, *state->record);

    gameLoadingCompleted = true;
    if (player.HaveNewLinkEventInQueue()) {
        player.SetNewLinkEventInQueue(false);
        PerformAppLaunchTasks();
    }

    state->dailyChallenges->InitializeWithUserData();
    state->tournaments->InitializeTournament();
    if (state->tournaments->getIsDueloraEnabled()) state->tournaments->CheckForActiveTournament();
    state->gifting->InitManagerFromTWGame();
    state->delegate->InitiliazeGame();
    state->rewarding->Initialize();
    state->leaderboard->InitializeLeaderboard();
    if (TWGenericUtils::GetApplicationPlatform() == kPlatformGooglePlay) player.SetAPNSKeyToServer();
}

bool TWGame::IsDailyBonusNext() const {
    const TWUserDataManager& player = *state->userDataManager;
    // A spin bought earlier and not yet paid opens the daily bonus too, to be spun and paid.
    return (player.isDailyBonusAvailable || player.dailyBonusBoughtSpins > 0) &&
           (player.daysSinceJoining != 0 || state->delegate->IsWelcomeBonusAwarded());
}

void TWGame::LoadingAnimationCompleted() {
    HandleEvent(TWGameEvents::LoadingCompleted);
    fbSyncingSession = false;
    if (std::exchange(state->firstScreenOpened, true)) return;

    const bool fade = !loadLobbyDirectly;
    if (IsDailyBonusNext() && LoadScreen("DailyBonus", fade)) return;
    LoadScreen("main_lobby", fade);
    HandleEvent(TWGameEvents::InitialLobbyLaunch);
}

void TWGame::FailedServicesCalls(EngineString* stepKey) {
    state->failedSteps.push(tree::Text(stepKey));
    TellLoadingStalled();
}

// A step that used up its attempts leaves the loading waiting on it. Offline, the disconnect popup tells the player,
// and the steps go again when the network returns. With the network up and the server failing, the idle poll alone
// ran them again behind a loading bar that never moved, for as long as the server failed, and the player was told
// nothing: the connection-lost popup tells it, and its reload runs them again. Until the steps of a loading have been
// run again once, they are not told: the failures of a moment offline, too short for the disconnect popup, may reach
// them just after the network is back, and the idle poll then runs them again in silence.
void TWGame::TellLoadingStalled() {
    const bool offline = !TWNetworkManager::IsConnected() || !TWGenericUtils::IsConnectedToNetwork();
    if (gameLoadingCompleted || offline || !state->delegate) return;
    if (!state->failedStepsRetried) return;
    if (const TWPopupScreen* shown = state->connectionLostPopup; shown && !shown->IsClosing()) return;
    const Ref<TWPopupScreen> popup = state->delegate->CreatePopupObject(kConnectionLostPopup, nullptr);
    state->connectionLostPopup = popup.Get();
    LoadPopup(popup.Get(), true, false);
}

void TWGame::ReTriggerFailedServices() {
    if (gameLoadingCompleted) return;
    if (!state->failedSteps.empty()) state->failedStepsRetried = true;
    for (; !state->failedSteps.empty(); state->failedSteps.pop())
        state->loader->RestartProcess(state->failedSteps.front());
}

} // namespace tarnwick
