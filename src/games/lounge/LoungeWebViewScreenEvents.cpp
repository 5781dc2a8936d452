#include "casino/CasinoAccess.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "foundation/Base64.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "games/loaders/MachineLoader.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeAccess.h"
#include "games/lounge/LoungeMachines.h"
#include "games/lounge/LoungeWebViewBaseScreen.h"
#include "games/lounge/LoungeWebViewScreen.h"
#include "games/web/PageMessageHandler.h"
#include "games/web/WebGameReports.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TWInhouseErrorTracker.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

// The signed messages of the lounge's page and of the in-house machines inside it.
namespace goldparlor {
namespace {

using velisto::VLSString;
using whitelabel::Casino;
using whitelabel::GenericHud;

constexpr const char* kEnterScreen = "EnterScreen";
constexpr const char* kReturnToScreen = "ReturnToScreen";
constexpr const char* kLoungeScreen = "GoldParlor";
constexpr const char* kVipLobbyScreen = "VIPLobby";

using velisto::Contains;

void NotifyCoins() { Lounge().NotifyCoinBalanceUpdate(Casino().GetPrimaryCurrency()); }

void TriggerPlatformEvent(const char* type, const char* screen) {
    tarnwick::TWPlatformEventManager::GetInstance()->TriggerEvent(type, screen, false, false, false);
}

bool RestrictedHere(const tarnwick::TWMachineVO& machine) {
    const int platform = velisto::TWGenericUtils::GetApplicationPlatform();
    for (const Ref<EngineObject>& entry : tree::Children(machine.restrictedPlatforms.Get())) {
        if (tree::Int(entry.Get()) == platform) return true;
    }
    return false;
}

std::string Balance() { return std::to_string(Casino().GetPrimaryCurrency()); }
std::string Experience() { return std::to_string(Casino().GetXP()); }

} // namespace

void LoungeWebViewScreen::ProcessTWHTMLEvents(const std::string& eventName, EngineDictionary* data) {
    const std::string& name = eventName;
    tarnwick::TWGenericHud* hud = GenericHud();
    if (Contains(name, "enable_hud")) {
        if (!Lounge().IsNewUser()) Casino().EnableAllHUDButtons();
    } else if (Contains(name, "disable_hud")) {
        Casino().DisableAllHUDButtons();
    } else if (Contains(name, "trigger_interrupts")) {
        Lounge().NotifySpinComplete(m_pendingWin);
        m_pendingWin = 0;
        if (!Lounge().IsNewUser()) Casino().TriggerCasinoPopUps();
    } else if (Contains(name, "machine_loaded")) {
        Lounge().SetScreen(GoldParlorScreenType::Gameplay);
        if (hud) {
            hud->setIsHUDHidden(false);
            hud->ShowNativeHUD();
            hud->RefreshHUD(false);
        }
        NotifyCoins();
    } else if (Contains(name, "add_primary_currency") || Contains(name, "add_secondary_currency")) {
    } else if (Contains(name, "spin_started")) {
        m_pendingWin = 0;
        const int spinning = tree::Int(data, "param");
        Casino().NotifySpinStartToCasino(spinning != 0);
        LoungeWebViewBaseScreen::ShowHUDWithTransition();
        spinning != 0 ? Lounge().ResetKickout() : Lounge().NotifySpinStart();
    } else if (Contains(name, "bet_changed")) {
        const std::int64_t bet = tree::Int64(data, "bet");
        Casino().NotifyBetAmountChangeToCasino(static_cast<long>(bet));
        Lounge().NotifyBetAmountChange(bet);
    } else if (Contains(name, "machine_result")) {
    } else if (Contains(name, "out_of_currency")) {
        Casino().EnableAllHUDButtons();
        NotifyCoins();
    } else if (Contains(name, "machine_event")) {
        HandlePageRequest(data);
    } else if (Contains(name, "analytics_primary_source")) {
        m_pendingWin = tree::Int64(data, "value");
    } else if (Contains(name, "analytics_primary_sink") || Contains(name, "analytics_secondary_source") ||
               Contains(name, "analytics_secondary_sink") || Contains(name, "button_click") ||
               Contains(name, "exit_machine") || Contains(name, "machine_data_request")) {
    } else if (Contains(name, "log_error")) {
        const std::string text = VLSString::replaceString(tree::Text(data, "param"), "\n", "\\n");
        dorodavir::ReportWebGameError("GP : " + tree::Text(data, "type"), velisto::base64_encode(text));
    } else if (Contains(name, "loading_failed")) {
        tarnwick::TWInhouseErrorTracker::GetInstance()->TrackErrorMessageFromMainThread(
            "Loading Failed in Gold Parlor", tree::Text(data, "errors"), velisto::GetSettings().webGameErrorOwner);
    }

    whitelabel::MachineLoader::getInstance()->HandleMachineEvent(data);
    if (tarnwick::TWDailyChallengeManager* challenges = tarnwick::TWGame::GetDailyChallengeManager()) {
        challenges->TriggerActionFromHTMLMachine(eventName, data);
    }
}

void LoungeWebViewScreen::HandlePageRequest(EngineDictionary* data) {
    const std::string request = tree::Text(data, "name");
    tarnwick::TWGenericHud* hud = GenericHud();
    if (Contains(request, "goldParlorLoadingStarted")) {
        Lounge().ShowGame(true);
        LoungeWebViewBaseScreen::ViewInitialized();
    } else if (Contains(request, "enableBackButtonInTutorial")) {
        Casino().EnableAllHUDButtons();
    } else if (Contains(request, "trigger_vibration")) {
        velisto::TWGenericUtils::TriggerVibration();
    } else if (Contains(request, "getMachineParams")) {
        LaunchMachine(data);
    } else if (Contains(request, "VIPLounge")) {
        EnterVipLobby();
    } else if (Contains(request, "player_action_lobby_entry")) {
        EnterLoungeLobby(data);
    } else if (Contains(request, "currentScreenName")) {
        ChangeScreen(data);
    } else if (Contains(request, "setSoundForSpinGame")) {
        Lounge().SetVolumeForSpinGame(m_isSoundOn);
    } else if (Contains(request, "jackpotHud")) {
        const std::string what = tree::Text(data, "param1");
        if (hud && Contains(what, "hideHud")) {
            hud->HideNativeHUD();
        } else if (hud && Contains(what, "showHud")) {
            hud->ShowNativeHUD();
        }
    } else if (Contains(request, "getFriendsList")) {
        Lounge().SendFriendsList();
    }

    if (request == "TW_SLOTS_BONUS_GAME_INITIATED") {
        Lounge().ResetKickout();
    } else if (Contains(request, "rewardJackpotWelcomeBonus")) {
        Lounge().SetNewUser(false);
    } else if (Contains(request, "getVIPData")) {
        Lounge().UpdateVIPData();
    } else if (Contains(request, "ConnectToFB")) {
        tarnwick::TWGame::GetInstance()->LoadPopup("FB_CONNECT", false, false, nullptr);
    } else if (Contains(request, "getCurrentServerTime")) {
        Lounge().SetCurrentServerTimeToLounge();
    } else if (Contains(request, "getMachineDetails")) {
        SendMachineStates(data);
    } else if (Contains(request, "scorebox_game_action")) {
        TrackScoreboxAction(data);
    } else if (request == "player_action") {
        TrackPlayerAction(data);
    }
}

void LoungeWebViewScreen::LaunchMachine(EngineDictionary* data) {
    const std::string machineId = tree::Text(data, "param1");
    const bool offerBets = tree::Bool(data, "param2");
    if (offerBets && Lounge().ShowChooseBetPopup(machineId, LoadMachineInLounge)) return;
    tarnwick::TWMachineManager::GetInstance()->HandleMachineEntryRefresh();
    Lounge().SetRisingDigitalLoadingComplete(false);
    Casino().LoadMachineForGoldParlor(machineId, Lounge().GetLastJackpotDefaultBet());
}

void LoungeWebViewScreen::EnterVipLobby() {
    if (Lounge().GetEnteringVIP()) {
        Lounge().SetEnteringVIP(false);
        TriggerPlatformEvent(kEnterScreen, kVipLobbyScreen);
    } else {
        Lounge().SetEnteringVIP(true);
        TriggerPlatformEvent(kReturnToScreen, kVipLobbyScreen);
    }
}

void LoungeWebViewScreen::EnterLoungeLobby(EngineDictionary* data) {
    if (!Contains(tree::Text(data, "param2"), "jackpot_lobby")) return;
    Lounge().SetEnteringVIP(true);
    if (Lounge().GetEnteringScreen()) {
        Lounge().SetEnteringScreen(false);
        TriggerPlatformEvent(kEnterScreen, kLoungeScreen);
    } else {
        TriggerPlatformEvent(kReturnToScreen, kLoungeScreen);
    }
}

void LoungeWebViewScreen::ShowLobbyHud() {
    if (tarnwick::TWGenericHud* hud = GenericHud()) {
        hud->HideNativeHUD();
        hud->setIsHUDHidden(true);
    }
    if (tarnwick::TWSideMenuManager* sideMenu = tarnwick::TWGame::GetSideMenuManager()) {
        sideMenu->TWPopupClosed();
        sideMenu->EnableButtonsInSideMenu();
    }
}

void LoungeWebViewScreen::ChangeScreen(EngineDictionary* data) {
    const std::string screen = tree::Text(data, "param1");
    if (Contains(screen, "Jackpot_Mainlobby")) {
        ShowLobbyHud();
        Lounge().SetScreen(GoldParlorScreenType::MainLobby);
        NotifyCoins();
    } else if (Contains(screen, "jackpot_Sublobby")) {
        Lounge().SetScreen(GoldParlorScreenType::SubLobby);
        ShowLobbyHud();
        NotifyCoins();
    } else if (Contains(screen, "gameplay_screen")) {
        Lounge().SetScreen(GoldParlorScreenType::Gameplay);
        Casino().EnableAllHUDButtons();
    }
}

void LoungeWebViewScreen::SendMachineStates(EngineDictionary* data) {
    EngineDictionary* answer = tree::MakeDictionary();
    for (const Ref<EngineObject>& entry : tree::Children(tree::Array(data, "param1"))) {
        const std::string machineId = tree::Text(entry.Get());
        const tarnwick::TWMachineVO* machine = FindMachine(machineId);
        tree::Set(answer, machineId,
                  tree::MakeDictionary({{"isEnabled", machine && !machine->disableMachine},
                                        {"isSupported", !machine || !RestrictedHere(*machine)}}));
    }
    Lounge().SendMachineDisableStatus(answer);
}

void LoungeWebViewScreen::TrackScoreboxAction(EngineDictionary* data) {
    const std::string place = Lounge().GetCurrentLobbyName() + "_" + tree::Text(data, "param5");
    const std::string action = tree::Text(data, "param1");
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackScoreboxGameAction(
        action, tree::Text(data, "param2"), tree::Text(data, "param3"), tree::Text(data, "param4"), Balance(),
        Experience(), "", tarnwick::TrackingTarget::All, place);
    // Only an amount that a balance can hold is reported as spent: a negative one would be taken for paid coins.
    const std::optional<std::int64_t> bet = dorodavir::ReadAmount(data, "param3");
    if (Contains(action, "place_bets") && bet) {
        Casino().TriggerMachineEventCoinSink("scorebox_bet", *bet, tree::Text(data, "param4"), place);
    }
}

void LoungeWebViewScreen::TrackPlayerAction(EngineDictionary* data) {
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        tree::Text(data, "param1"), tree::Text(data, "param2"), tree::Text(data, "param3"), tree::Text(data, "param4"),
        Balance(), Experience(), std::to_string(Casino().GetSecondaryCurrency()), tarnwick::TrackingTarget::All,
        tree::Text(data, "param5"));
}

} // namespace goldparlor
