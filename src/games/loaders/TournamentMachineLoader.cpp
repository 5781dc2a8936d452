/*
 * Handles the events of the tournament page on top of the ordinary slot handling, passing them to
 * the tournament manager, the leaderboard and analytics. HandleMachineEvent lets the slot loader
 * go first, then sends machine events to TournamentEvent, which hands player actions on to
 * PlayerAction. GetBaseUrl and OnUnloadMachine are called from within SlotMachineLoader, while it
 * builds the address and while it unloads. The tournament manager holds the shared state: events
 * set its sync time and back button, and unloading clears them.
 */
#include "games/loaders/TournamentMachineLoader.h"

#include "casino/CasinoAccess.h"
#include "core/TWGameDelegate.h"
#include "features/leaderboards/DueloraDataVO.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/TreeReaders.h"
#include "games/loaders/LoaderSteps.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

namespace whitelabel {

namespace {

using tarnwick::TrackingTarget;

using tarnwick::Analytics;

// Here param1 is a dictionary holding the amount and its detail, not plain text as in most other
// tournament events.
void TrackTournamentMoney(const char* action, EngineDictionary* event) {
    const EngineDictionary* amount = tree::Dictionary(event, "param1");
    Analytics().TrackDueloraGameAction(action, "", tree::Text(amount, "value"), tree::Text(amount, "param"),
                                       CoinsText(), XpText(), "", TrackingTarget::All, tree::Text(event, "param2"));
}

} // namespace

std::string TournamentMachineLoader::GetBaseUrl(EngineDictionary* initConfig) {
    return tree::Text(initConfig, "DueloraBaseUrl");
}

void TournamentMachineLoader::OnUnloadMachine() {
    tarnwick::TournamentManager* tournament = tarnwick::TWGame::GetTournamentManager();
    // Unloading while no tournament is active leaves the manager untouched.
    if (!tournament || !tournament->getIsTournamentActiveForMachineName()) return;
    tournament->setIsTournamentActiveForMachineName(false);
    tournament->setActivateBackButton(false);
    // The time and the flag saying that it was set are cleared together, just as count_down_time
    // sets them together.
    tournament->setDueloraSyncTime(0);
    tournament->setIsSetSyncTime(false);
}

void TournamentMachineLoader::HandleMachineEvent(EngineDictionary* event) {
    SlotMachineLoader::HandleMachineEvent(event);
    const std::string eventName = tree::Text(event, "event");
    if (Contains(eventName, "machine_event")) TournamentEvent(event);
    // A separate test rather than an else, so an event whose name contained both words would take
    // both paths. The loaded flag is cleared before the back button is acted on.
    if (Contains(eventName, "exit_machine")) {
        if (tarnwick::TournamentManager* tournament = tarnwick::TWGame::GetTournamentManager()) {
            tournament->setDueloraMachineLoaded(false);
        }
        GameDelegate().HandleHudButtons(tarnwick::TWGameDelegate::kBackButton);
    }
}

void TournamentMachineLoader::TournamentEvent(EngineDictionary* event) {
    tarnwick::TournamentManager* tournament = tarnwick::TWGame::GetTournamentManager();
    // Without a manager the whole event is dropped, including the branches that only track
    // analytics.
    if (!tournament) return;
    const std::string name = tree::Text(event, "name");
    const std::string param1 = tree::Text(event, "param1");
    const std::string param2 = tree::Text(event, "param2");
    const std::string lobby = GameDelegate().getActiveLobbyNameForAnalytics();
    // Names are matched by substring and the first hit wins, so a new name that contains an older
    // one must be tested before it.
    if (Contains(name, "show_tournament_leaderboard")) {
        if (tree::Bool(event, "param5")) tarnwick::TWGame::GetInstance()->HandleEvent("Duelora");
        tarnwick::TWLeaderboardManager* leaderboard = tarnwick::TWGame::GetLeaderboardManager();
        // Set before the leaderboard is shown, so that it is already in tournament mode when it
        // opens. If there is no leaderboard, the back button and the loaded flag still change.
        if (leaderboard) leaderboard->setIsTournamentTopPlayers(true);
        tournament->setActivateBackButton(true);
        tournament->setDueloraMachineLoaded(false);
        if (leaderboard) leaderboard->ShowTournamentLeaderboard();
    } else if (Contains(name, "count_down_time")) {
        tournament->setDueloraSyncTime(tree::Int64(event, "param1"));
        tournament->setIsSetSyncTime(true);
        // The device's clock is noted beside the received time, so the time passed since can be
        // measured: a reading of 1000 and a later one of 1060 are 60 seconds apart.
        tournament->setCurrentTimeToSync(DeviceSeconds());
    } else if (Contains(name, "tournament_play_stats")) {
        Analytics().TrackInhousePlayerAction("tournament_details", "", param1, param2, CoinsText(), XpText(), "",
                                             TrackingTarget::All, lobby);
    } else if (Contains(name, "TournamentRoomState")) {
        Analytics().TrackInhousePlayerAction("lobby_entry", "", param1, "open_from_" + lobby, CoinsText(), XpText(), "",
                                             TrackingTarget::All, "");
    } else if (Contains(name, "analytics_tournament_sink")) {
        TrackTournamentMoney("duelora_sink", event);
    } else if (Contains(name, "analytics_tournament_source")) {
        TrackTournamentMoney("duelora_source", event);
    } else if (Contains(name, "duelora_game_action")) {
        const EngineArray* action = tree::Array(event, "param1");
        // The values are taken by position: item 0 is the action, 1 and 2 follow it, and 3 goes
        // last. The page has to keep this order.
        const auto part = [&](int index) { return tree::Text(tree::At(action, index)); };
        Analytics().TrackDueloraGameAction(part(0), "", part(1), part(2), CoinsText(), XpText(), "",
                                           TrackingTarget::All, part(3));
    } else if (Contains(name, "duelora_player_action")) {
        PlayerAction(event);
    } else if (Contains(name, "TournamentLoaded")) {
        tournament->setDueloraMachineLoaded(true);
    }
}

void TournamentMachineLoader::PlayerAction(EngineDictionary* event) {
    const std::string action = tree::Text(event, "param1");
    const std::string param2 = tree::Text(event, "param2");
    if (Contains(action, "confirmation_result")) {
        // For this action param2 is a yes or no. A false result enables the HUD buttons again; a
        // true one changes nothing here.
        if (!tree::Bool(event, "param2")) {
            Casino().EnableAllHUDButtons();
        }
    } else if (Contains(action, "duelora_info")) {
        Analytics().TrackInhousePlayerAction(action, param2, "open_from_Duelora_lobby", "", CoinsText(), XpText(), "",
                                             TrackingTarget::All, "");
    } else if (Contains(action, "duelora_rules")) {
        Analytics().TrackInhousePlayerAction(action, param2, "duelora_lobby", "", CoinsText(), XpText(), "",
                                             TrackingTarget::All, "");
        // The action has been tracked by now, so a missing manager or missing data only means that
        // no rules page opens.
        const tarnwick::TournamentManager* tournament = tarnwick::TWGame::GetTournamentManager();
        if (const tarnwick::DueloraDataVO* data = tournament ? tournament->getDueloraDataVO() : nullptr) {
            velisto::TWGenericUtils::OpenURL(data->DueloraRulesURL);
        }
    }
}

} // namespace whitelabel
