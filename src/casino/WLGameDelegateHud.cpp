/*
 * Sends HUD button taps to their actions by the button's name and works out how the player leaves
 * the place that is open. GoBack tries the exits in a fixed order: lounge, loyalty mall,
 * tournament page, open machine, provider's game, bingo room, trivia, and at last the navigation
 * rules. The first exit that takes the tap ends it, and some finish only when GoBack runs again
 * later. Between those runs the state lives in the delegate's active machine and flags and in the
 * portrait flags of EngineUtils, so none of these may be cleared before the last step has read
 * them.
 */
#include "casino/CasinoAccess.h"
#include "casino/NavigationNode.h"
#include "casino/WLGameDelegate.h"
#include "core/TWPlatformSDKManager.h"
#include "display/EngineUtils.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/leaderboards/DueloraDataVO.h"
#include "features/leaderboards/DummyLeaderboardScreen.h"
#include "features/leaderboards/LBAnimations.h"
#include "features/leaderboards/TRAnnouncementPopup.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/levels/TWLevelManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/NumberBox.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "games/loaders/MachineEventDelegate.h"
#include "games/loaders/MachineLoader.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/screens/ITWCartButtonView.h"
#include "store/screens/TWCartButtonController.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"

// The HUD's buttons, and above all the way out of every machine.

using namespace tarnwick;
using dorodavir::SpinGameManager;
using dorodavir::WebviewBaseScreen;
using velisto::EngineUtils;

namespace whitelabel {
namespace {

// Compared with the machine's jsGameType in CloseMachine, and only when the place is
// "PokerMachine".
constexpr int kDoubleOrNothingGameType = 8;

// Works on the names that PlaceName gives: "SlotMachine" counts as a machine, "main_lobby" does
// not. A new machine name has to contain "Machine", with the capital, or GoBack would skip
// CloseMachine for it.
bool InMachine(const std::string& place) { return place.find("Machine") != std::string::npos; }

/// Where the player is, by the name under which the navigation rules know it.
std::string PlaceName(const WLGameDelegate& delegate) {
    // The tournament is asked about before the machine type, so a slot machine played for a
    // tournament is "TournamentMachine" and follows that navigation rule, not the one for
    // "SlotMachine".
    if (whitelabel::Tournaments().getIsTournamentActiveForMachineName()) return "TournamentMachine";
    switch (TWGame::GetInstance()->getCurrentMachineType()) {
    case TWMachineCategory::Slots: return "SlotMachine";
    case TWMachineCategory::Keno: return "KenoMachine";
    case TWMachineCategory::Blackjack: return "BlackjackMachine";
    case TWMachineCategory::Roulette: return "RouletteMachine";
    case TWMachineCategory::Poker: return "PokerMachine";
    case TWMachineCategory::Bingo:
        // A bingo room whose machine is loaded goes by its screen's name instead. That keeps it
        // out of CloseMachine and lets GoBack reach its test for "B_", where the room's page is
        // told of the tap.
        if (!delegate.getMachineLoaded()) return "BingoMachine";
        break;
    case TWMachineCategory::Scratchers: return "ScratcherMachine";
    default: break;
    }
    return delegate.getActiveScreenName();
}

/// The game type that the platform events hear of when a machine of the place is left.
const char* GameExitType(const std::string& place) {
    // "TournamentMachine" has no row, so leaving a tournament gives a null type and
    // ReportMachineExit triggers no platform event for it.
    static const std::pair<const char*, const char*> kExits[] = {
        {"SlotMachine", "Slots"},          {"KenoMachine", "Keno"},   {"BlackjackMachine", "Blackjack"},
        {"RouletteMachine", "Roulette"},   {"PokerMachine", "Poker"}, {"BingoMachine", "Bingo"},
        {"ScratcherMachine", "Scratcher"},
    };
    for (const auto& [name, type] : kExits)
        if (place == name) return type;
    return nullptr;
}

void FadeToScreen(const std::string& name) { TWGame::GetInstance()->LoadScreen(name, true); }
void OpenPopup(const char* name) { TWGame::GetInstance()->LoadPopup(name, false, false, nullptr); }

// Only posts the message. Leaving is then up to the page, which is why GoBack returns after
// calling this instead of changing the screen itself.
void TellMachineOfBackTap(const std::string& machine) {
    SpinGameManager::PostMessageToTWMachines("TW_BACK_BUTTON_TAP", "", PlayerKey(), machine);
}

/// The name that the open machine's page was launched under, which is the only one it can check a message against: a
/// bingo room's page knows "BINGO" and never the room's identifier.
std::string PageName(const TWMachineVO& machine) {
    // The loader or its screen may be absent, for example before a page has been opened; the
    // machine's own name is used then.
    const MachineEventDelegate* loader = MachineLoader::getInstance()->getActiveLoader();
    const dorodavir::SpinGameBaseScreen* screen = loader ? loader->getMachineScreen() : nullptr;
    return screen ? screen->GetLaunchRecord().machineName : machine.name;
}

/// Puts the device back in landscape after a portrait game; the rotation's end comes back here.
void LeavePortraitLayout() {
    WebviewBaseScreen::SetGameLoaded(false);
    TWGame::GetSideMenuManager()->HideSideMenu();
    Casino().SetVisibleHTMLViews(false);
    velisto::TWGenericUtils::ResetDeviceAfterPotraitGame();
}

// Drops a null popup, so callers may hand over what a factory returned without checking it first.
void QueuePopup(const Ref<TWPopupScreen>& popup) {
    if (popup) TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
}

void ShowTournamentAnnouncement() {
    QueuePopup(TRAnnouncementPopup::Create("DueloraIntroPopupFontConfig.json", false, "slider"));
}

void ShowRankUpAnimation() {
    LBAnimations& animations = *LBAnimations::GetInstance();
    const Ref<TWPopupScreen> popup = animations.PlayAnimation(LBAnimType::RankUp);
    // Without a popup the session is not marked as having shown the rank-up.
    if (!popup) return;
    QueuePopup(popup);
    animations.setRankUpShownInSession(true);
}

} // namespace

// Whole names are compared first and parts of names last, so a button gets to the cart only if no
// exact name claimed it. What matches nothing here goes on to HandleWLHudButtons.
void WLGameDelegate::HandleHudButtons(Text name) {
    if (name == "VipTierButton") return OpenPopup("VIPBenefitsPopup");
    if (name == "SettingsButton") return OpenPopup("Settings");
    if (name == "MainLobbyButton") return GoToMainLobby();
    if (name == kBackButton || name == "BackBtn") return GoBack();
    if (name == "FacebookLogin") return LogInToSocialNetwork();
    if (name == "FacebookInvite") return TWFacebookAdapter::GetInstance()->InviteFriends(getInviteTitleText());
    if (name == "AppInbox") return TWPlatformSDKManager::GetInstance()->ShowAppInbox();
    if (name == "Duelora") return OpenTournament();
    if (name == "Leaderboard") return OpenLeaderboard();
    if (name == "ProfileStats") return OpenPopup("ProfileStats");
    if (name.find("Buy") != std::string::npos || name.find("Sale") != std::string::npos) return OpenCart(name);
    HandleWLHudButtons(name);
}

void WLGameDelegate::OpenCart(Text name) {
    TWGenericHud* hud = GenericHud();
    // The HUD, its cart controller and the controller's view can each be missing; the tap then
    // does nothing.
    TWCartButtonController* controller = hud ? hud->getCartButtonController() : nullptr;
    if (auto* view = controller ? controller->GetView<ITWCartButtonView>() : nullptr) view->TriggerCartView(name);
}

void WLGameDelegate::LogInToSocialNetwork() {
    TrackGUIAction("hud", "fb_button", "click");
    TWGame::GetInstance()->setFbSyncPopupName("");
    // A bare social-network login links nothing: all that follows it records the screen for the sync's report, so the
    // HUD would hide this button as if the account were connected while the server knows the player by the device
    // alone, and the coins would go with the device. The social-login adapter links the account to the player on the
    // server first. Without a source it reports nothing of its own, so the tap above stays the HUD's one event.
    TWSocialLoginAdapter::GetInstance()->ShowFacebookLogin("", "", nullptr);
}

// The direct way home, which always ends in "main_lobby" and asks neither the open game nor the
// navigation rules. Since it skips CloseMachine and LeaveByNavigation, it resets the machine, the
// rotation and the place flags itself.
void WLGameDelegate::GoToMainLobby() {
    TWGenericHud* hud = GenericHud();
    if (hud) {
        hud->setDisableUpdate(false);
        // Set before the fade starts, as on the other ways out, so the HUD already knows of the
        // exit while the screen changes.
        hud->setIsExitingMachine(true);
    }
    FadeToScreen("main_lobby");
    velisto::TWPlacementManager::GetInstance()->ExitFeature();
    setIsGoldParlorActive(false);
    setIsLoyaltymallActive(false);
    if (hud) hud->ReSetProfilePicture();
    SpinGameManager::DisableAutoRotate();
    EngineUtils* engine = EngineUtils::GetInstance();
    // Tested before the two portrait settings below are switched off, while the engine still
    // describes the layout the game was played in.
    if (engine->getIsCurrentAutoRotateLayoutPortrait()) LeavePortraitLayout();
    engine->setAutoRotateMode(false);
    engine->setGameInPortraitMode(false);
    // The active machine is cleared last, because its identifier is still needed for the user
    // attribute. With no machine open there is nothing to reset and the whole block is skipped.
    if (const TWMachineVO* machine = getActiveMachine()) {
        MachineLoader::getInstance()->ResetMachine();
        TWPlatformSDKManager::GetInstance()->SetUserAttributeLastGamePlayed(machine->identifier);
        velisto::TWGenericUtils::SetAutomaticSleepModeDisable(false);
        WebviewBaseScreen::SetGameLoaded(false);
        setActiveMachine(nullptr);
    }
    // From here on PlaceName falls through to the name of the active screen, so the next back tap
    // is not taken for a tap inside a machine.
    TWGame::GetInstance()->setCurrentMachineType(TWMachineCategory::None);
}

// Besides the player's tap, the end of a rotation and the provider's reply come through here, so
// one exit can run this method twice. Each step before the final one has to bear being repeated.
void WLGameDelegate::GoBack() {
    TWGenericHud* hud = GenericHud();
    if (hud) {
        hud->setDisableUpdate(false);
        hud->ReSetProfilePicture();
    }
    // The lounge and the mall have their own exits and are asked first, even when a machine is
    // active as well; LeaveLounge clears that machine itself.
    if (getIsGoldParlorActive()) return LeaveLounge();
    if (getIsLoyaltymallActive()) return LeaveLoyaltyMall();
    const TWMachineVO* machine = getActiveMachine();
    // Both conditions are needed: a tournament that is active but whose machine has not loaded has
    // no page to answer, so it leaves by the ordinary path below.
    if (machine && whitelabel::Tournaments().getIsTournamentActiveForMachineName() &&
        whitelabel::Tournaments().getDueloraMachineLoaded()) {
        // The tournament's page answers with its own exit.
        TellMachineOfBackTap(PageName(*machine));
        // Keeps further taps away while the page works on its exit.
        if (hud) hud->DisableAllButtons();
        return;
    }
    // Taken once, before anything is closed, and passed on to the later steps, so that they all
    // speak of the same place.
    const std::string place = PlaceName(*this);
    // False means that the double-or-nothing game was asked to end; the player stays in it and
    // this tap is over.
    if (InMachine(place) && !CloseMachine(place)) return;
    // A running update timer marks a provider's game. BeginProviderExit stops its timers, and the
    // timer must be gone when the reply brings control back here, or the exit would begin again
    // instead of moving on to the navigation.
    if (getUserDataUpdateTimer()) return BeginProviderExit();
    // A loaded bingo room, which PlaceName gives by its screen's name. Its page handles the tap,
    // and the HUD buttons stay usable meanwhile.
    if (getActiveScreenName().find("B_") != std::string::npos && getMachineLoaded()) {
        if (machine) TellMachineOfBackTap(PageName(*machine));
        Casino().EnableAllHUDButtons();
        return;
    }
    // Trivia is addressed by a fixed name, so no active machine is needed to reach its page.
    if (getActiveScreenName().find("trivia_lobby") != std::string::npos) return TellMachineOfBackTap("Trivia");
    LeaveByNavigation(place);
}

/// Shuts the open machine; false while a double-or-nothing game is asked to end first.
bool WLGameDelegate::CloseMachine(Text place) {
    TWGenericHud* hud = GenericHud();
    // Switched off for the whole exit. The one path that keeps the player in the game has to
    // switch them on again before it returns.
    if (hud) hud->DisableAllButtons();
    const TWMachineVO* machine = getActiveMachine();
    if (place == "PokerMachine" && machine && machine->jsGameType == kDoubleOrNothingGameType) {
        // The game is asked only if its page has loaded and the player has not yet confirmed. A
        // page still loading could not answer, so it is closed at once.
        if (!getExitGameFromConfirmationPopup() && WebviewBaseScreen::GetGameLoaded()) {
            TWMachineManager::GetInstance()->setDoDGameplayExitted(true);
            SpinGameManager::PostGameExitMessageToDoDMachine();
            if (hud) hud->EnableAllButtons();
            return false;
        }
        // The confirmation is used up by this exit, so the next double-or-nothing game asks again.
        setExitGameFromConfirmationPopup(false);
    }
    // Comes after the test above, which needs to know whether the page had loaded.
    WebviewBaseScreen::SetGameLoaded(false);
    if (hud) {
        // The level and the XP bar are brought up to date with what the game has earned; a level
        // of 1234 is shown as "1,234".
        hud->UpdateHudLabel("Level", velisto::VLSUtils::FormatWithCommas(std::to_string(Casino().GetCurrentLevel())));
        hud->SetMetreProgression("XPMeter", TWLevelManager::GetInstance()->GetLevelBarProgress());
    }
    MachineLoader::getInstance()->ResetMachine();
    if (machine) TWPlatformSDKManager::GetInstance()->SetUserAttributeLastGamePlayed(machine->identifier);
    velisto::TWGenericUtils::SetAutomaticSleepModeDisable(false);
    // The delegate's active machine is left set on purpose of the later steps: ReportMachineExit
    // still needs its identifier, and a portrait exit recognises by it that a machine is being
    // left.
    return true;
}

void WLGameDelegate::LeaveLounge() {
    TWGenericHud* hud = GenericHud();
    if (hud) hud->EnableAllButtons();
    // True means that the manager used the tap for a step of its own. The lounge then stays
    // active, and the next back tap arrives here again.
    if (goldparlor::GoldParlorManager::sharedManager()->HandleBackButtonFunction()) {
        if (hud) hud->DisableAllButtons();
        return;
    }
    if (hud) hud->setIsExitingMachine(true);
    FadeToScreen("main_lobby");
    velisto::TWPlacementManager::GetInstance()->ExitFeature();
    // Without this GoBack would keep sending taps to LeaveLounge after the player had reached the
    // lobby.
    setIsGoldParlorActive(false);
    if (getActiveMachine()) {
        WebviewBaseScreen::SetGameLoaded(false);
        setActiveMachine(nullptr);
    }
    TWGame::GetInstance()->setCurrentMachineType(TWMachineCategory::None);
}

void WLGameDelegate::LeaveLoyaltyMall() {
    TWGenericHud* hud = GenericHud();
    // The HUD comes back only where the configuration wants one; its buttons are enabled in either
    // case.
    if (hud && HudVisibleInConfig()) hud->setIsHudVisible(true);
    if (hud) hud->EnableAllButtons();
    // Returns to the lobby the player came from, as far as its name was recorded, and otherwise to
    // the main one.
    FadeToScreen(getActiveLobbyNameForAnalytics().empty() ? "main_lobby" : getActiveLobbyNameForAnalytics());
    setIsLoyaltymallActive(false);
}

/// The provider's game settles its last bet and sinks with the server before the player may leave; the reply
/// comes back through the back button.
void WLGameDelegate::BeginProviderExit() {
    StopTimersForAristocrat();
    // Set before the call goes out, so that the exit is already marked as pending whenever the
    // answer arrives.
    providerExitPending = true;
    velisto::JSONRPCClient::CallServerMethodWithParams({}, {}, "User.resetLastBet", {PlayerKey()});
    PollServerHeartbeatForAristocrat();
    ShowLoadSpinner(kProviderExitSpinner);
    if (TWGenericHud* hud = GenericHud()) hud->DisableAllButtons();
    Casino().SetVisibleHTMLViews(false);
}

// In portrait this takes two passes. The first sets the back-button flag, turns the device and
// returns; the end of the rotation leads back here, where the flag is found, cleared, and the
// screen finally changes. In landscape one pass does it all.
void WLGameDelegate::LeaveByNavigation(Text place) {
    EngineUtils* engine = EngineUtils::GetInstance();
    if (engine->getHandleBackButtonInPortraitMode()) {
        engine->setHandleBackButtonInPortraitMode(false);
    } else if (getActiveMachine()) {
        SpinGameManager::DisableAutoRotate();
        if (engine->getIsCurrentAutoRotateLayoutPortrait()) {
            WebviewBaseScreen::SetGameLoaded(false);
            // Has to be set before LeavePortraitLayout starts the rotation, since the pass that
            // follows the rotation is recognised by this flag alone.
            engine->setHandleBackButtonInPortraitMode(true);
            LeavePortraitLayout();
        }
        engine->setAutoRotateMode(false);
        engine->setGameInPortraitMode(false);
        // True here once the portrait branch above has set it: the rest waits for the rotation.
        // The machine is neither reported nor cleared yet, so the second pass still finds it.
        if (engine->getHandleBackButtonInPortraitMode()) return;
    }
    const auto* node = tree::Object<NavigationNode>(navData.Get(), place);
    const bool inMachine = InMachine(place);
    if (TWGenericHud* hud = GenericHud()) hud->setIsExitingMachine(inMachine);
    if (inMachine) ReportMachineExit(place);
    // A place without a navigation rule leads to the main lobby. In the main lobby itself a back
    // tap without a rule changes nothing.
    if (!node) {
        if (place != "main_lobby") FadeToScreen("main_lobby");
        return;
    }
    FadeToScreen(node->ScreenToReturnTo(getPreviousScreenName()));
    // Cleared only at the very end, because PlaceName reads this flag. Clearing it before the
    // rotation of a portrait exit would make the second pass look up the rule of the plain machine
    // instead of the tournament's.
    if (whitelabel::Tournaments().getIsTournamentActiveForMachineName()) {
        whitelabel::Tournaments().setIsTournamentActiveForMachineName(false);
        whitelabel::Tournaments().setActivateBackButton(false);
        whitelabel::Tournaments().setDueloraSyncTime(0);
        whitelabel::Tournaments().setIsSetSyncTime(false);
    }
}

// Runs once per exit, on the pass that really changes the screen, so a portrait game is not
// counted as stopped twice.
void WLGameDelegate::ReportMachineExit(Text place) {
    TWGame::GetSideMenuManager()->HideSideMenu();
    const TWMachineVO* machine = getActiveMachine();
    TarnwickAnalyticsManager::GetInstance()->TrackGameStop("", machine ? machine->identifier : "",
                                                           std::to_string(Casino().GetPrimaryCurrency()),
                                                           std::to_string(Casino().GetXP()), "", "", "");
    // Must follow the tracking call, which reads the identifier from this machine.
    if (machine) setActiveMachine(nullptr);
    if (place == "BingoMachine") {
        setAutoSaveEnabled(true);
        // The room hid the HUD, which its page shows again only when it asks to: leaving the room gives it back, or
        // every later machine would open without it, and without its way out.
        if (TWGenericHud* hud = GenericHud()) hud->setIsHUDHidden(false);
    }
    if (const char* type = GameExitType(place)) TWPlatformEventManager::GetInstance()->TriggerGameExit(type);
}

void WLGameDelegate::OpenTournament() {
    // One tap does one thing: a waiting reward, else the curtain raiser, else the announcement,
    // else the tournament itself. A reward that was triggered ends the tap here.
    if (TWGame::GetRewardingSystem()->TriggerRewardFor("TournmentTrigger")) return;
    TournamentManager& tournaments = whitelabel::Tournaments();
    if (tournaments.CheckDueloraSurfacingCanBeShown(SurfacingType::CurtainRaiser)) {
        tournaments.TriggerCurtainRaiser();
        tournaments.SetBlobVariableForDueloraSurfacing();
        return;
    }
    const DueloraDataVO* config = tournaments.getDueloraDataVO();
    if (config && config->enableAnnouncementPopup &&
        tournaments.CheckDueloraSurfacingCanBeShown(SurfacingType::Announcement))
        return ShowTournamentAnnouncement();
    // Only these four states open the machine, and only then is the click tracked. In state 7, for
    // example, the tap does nothing.
    switch (tournaments.getCurrentTournamentStatus()) {
    case 4:
    case 5:
    case 6:
    case 8:
        TarnwickAnalyticsManager::GetInstance()->TrackGUI(
            "hud", "duelora", "click", std::to_string(Casino().GetPrimaryCurrency()), std::to_string(Casino().GetXP()),
            "", TrackingTarget::InHouse);
        tournaments.LoadTournamentMachine();
        break;
    default: break;
    }
}

// Each tap settles one matter and clears its flag. With both flags set, the first tap deals with
// the weekly win, the second plays the rank-up, and the third opens the leaderboard.
void WLGameDelegate::OpenLeaderboard() {
    TWLeaderboardManager& leaderboard = *TWGame::GetLeaderboardManager();
    if (leaderboard.getShowWeeklyWinner()) {
        velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification("CLOSE_DUMMYLEADERBOARD_POPUP");
        leaderboard.setShowWeeklyWinner(false);
        TWGame::GetRewardingSystem()->TriggerRewardFor("PendingReward");
    } else if (leaderboard.getShowRankUpAnimation()) {
        ShowRankUpAnimation();
        // Cleared even when no animation could be made, so a missing one cannot block the
        // leaderboard on every later tap.
        leaderboard.setShowRankUpAnimation(false);
    } else {
        DummyLeaderboardScreen::Show();
        leaderboard.setTriggeredWithClick(true);
        leaderboard.ShowLeaderboard(false);
    }
}

} // namespace whitelabel
