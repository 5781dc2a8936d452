#include "casino/CasinoAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "games/loaders/MachineLoader.h"
#include "lobby/screens/LobbyFactory.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

using namespace tarnwick;

namespace sunnyCove {
namespace {

void OpenLobby(const char* lobby) { TWGame::GetInstance()->LoadScreen(lobby, true); }

/// Trivia has no lobby of its own: the button opens the game, which picks its machine itself.
void LaunchTrivia(const std::string& previousScreen) {
    whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "lobby_entry", "", "trivia_lobby", previousScreen, std::to_string(record.GetPrimaryCurrency()),
        std::to_string(record.GetXp()), "", TrackingTarget::All, "");
    whitelabel::MachineLoader::getInstance()->LoadMachine(TWMachineCategory::Trivia, "", false, false, "");
}

/// The strip of the sub-lobbies that leads from one to another; its buttons are known by a part of their names.
const std::pair<const char*, const char*> kNavigation[] = {
    {"BlackJackNavigation", "blackjack_lobby"},  {"BingoKenoNavigation", "kenobingo_lobby"},
    {"VideoPokerNavigation", "poker_lobby"},     {"ScratcherNavigation", "scratcher_lobby"},
    {"TableGameNavigation", "tablegames_lobby"},
};

} // namespace

void SCCGameDelegate::HandleWLMainLobbyButton(Text name) {
    if (name == "TriviaButton")
        LaunchTrivia(getPreviousScreenName());
    else if (name == "BingoKenoButton" || name == "KenoBingoButton")
        OpenLobby("kenobingo_lobby");
}

void SCCGameDelegate::HandleWLHudButtons(Text name) {
    if (name == "Leaderboard") TWGame::GetInstance()->LoadPopup("Leaderboard", false, false, nullptr);
}

void SCCGameDelegate::HandleWLSubLobbyButton(Text name) {
    if (OpenVIPBubbleFor(name)) return;
    if (name.find("SlotsNavigation") != std::string::npos) {
        // The slots lobby's tabbed widget opens on the tab that this names.
        TWGame::GetInstance()->setCurrentMachineSubType("1");
        OpenLobby("slots_lobby");
        return;
    }
    for (const auto& [part, lobby] : kNavigation)
        if (name.find(part) != std::string::npos) {
            OpenLobby(lobby);
            return;
        }
}

} // namespace sunnyCove
