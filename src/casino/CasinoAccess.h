#pragma once

#include "casino/TWCasinoManager.h"
#include "casino/WLGameDelegate.h"
#include "core/TWGame.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"

#include <cstdint>
#include <string>

namespace tarnwick {
class TWDailyChallengeManager;
class TWGenericHud;
class TWGiftingSystem;
class TWLeaderboardManager;
class TWSideMenuManager;
class TournamentManager;
} // namespace tarnwick

/// Short ways to the singletons that nearly every casino operation needs. For source files only, and only once the
/// game has its delegate.
namespace whitelabel {

inline tarnwick::TWCasinoManager& Casino() { return *tarnwick::TWCasinoManager::GetInstance(); }
inline tarnwick::TWGameDelegate& GameDelegate() { return *tarnwick::TWGame::GetTWGameDelegate(); }
/// The same delegate as the casino's own kind; null while no such delegate is installed.
inline WLGameDelegate* CasinoDelegate() { return tarnwick::TWGame::GetCustomeGameDelegate<WLGameDelegate>(); }
inline tarnwick::TWGameDataManager& GameData() { return *tarnwick::TWGame::GetGameDataManager(); }
/// The same, or null before the game has made it.
inline tarnwick::TWGameDataManager* GameDataIfAny() { return tarnwick::TWGame::GetGameDataManager(); }
inline tarnwick::TWUserDataManager& PlayerService() { return *tarnwick::TWGame::GetUserDataManager(); }
/// Every reload replaces it: do not keep it.
inline WLUserData& PlayerRecord() { return *tarnwick::TWGame::GetCustomeUserData<WLUserData>(); }
/// The same record, or null while there is none (before loading, or in a scene built without a game).
inline WLUserData* PlayerRecordIfAny() { return tarnwick::TWGame::GetCustomeUserData<WLUserData>(); }
/// The platform sheet's record; null when the sheet has none.
inline Ref<tarnwick::PlatformDataVO> PlatformData() {
    return GameData().GetFirstVO<tarnwick::PlatformDataVO>(tarnwick::PlatformDataVO::kSheet);
}
/// The weekly leaderboard's and the tournaments' managers, and the same or null before the game has made them.
inline tarnwick::TWLeaderboardManager& Leaderboards() { return *tarnwick::TWGame::GetLeaderboardManager(); }
inline tarnwick::TWLeaderboardManager* LeaderboardsIfAny() { return tarnwick::TWGame::GetLeaderboardManager(); }
inline tarnwick::TournamentManager& Tournaments() { return *tarnwick::TWGame::GetTournamentManager(); }
inline tarnwick::TournamentManager* TournamentsIfAny() { return tarnwick::TWGame::GetTournamentManager(); }
/// The gifts' system: the friends, the requests and the gifts they carry.
inline tarnwick::TWGiftingSystem& Gifting() { return *tarnwick::TWGame::GetGiftingSystem(); }
/// The daily challenges' and the side menu's managers; null before the game has made them.
inline tarnwick::TWDailyChallengeManager* DailyChallengesIfAny() {
    return tarnwick::TWGame::GetDailyChallengeManager();
}
inline tarnwick::TWSideMenuManager* SideMenuIfAny() { return tarnwick::TWGame::GetSideMenuManager(); }
/// The server's clock, in seconds.
inline std::int64_t ServerNow() { return PlayerService().GetCurrentServerTime(); }
/// The casino manager's balances, as decimal text for the trackers and the pages.
inline std::string CoinsText() { return std::to_string(Casino().GetPrimaryCurrency()); }
inline std::string XpText() { return std::to_string(Casino().GetXP()); }
inline std::string SecondaryText() { return std::to_string(Casino().GetSecondaryCurrency()); }
/// How pages, trackers and the servers name the player: the id with its prefix.
inline const std::string& PlayerKey() { return PlayerService().GetUserIdWithPrefix(); }
/// The same, or empty while the game has no player service (a screen built on its own).
inline std::string PlayerKeyIfAny() {
    const tarnwick::TWUserDataManager* service = tarnwick::TWGame::GetUserDataManager();
    return service ? service->GetUserIdWithPrefix() : std::string();
}
/// The casino's HUD; null before it is made or when it is of another kind.
tarnwick::TWGenericHud* GenericHud();
/// Shows or hides the casino's HUD, if there is one.
void SetCasinoHudVisible(bool visible);
/// Whether the game's config keeps the HUD on show over the web games.
bool HudVisibleInConfig();

/// Tells the cart button of the HUD, if there is one, from which screen it would be opened.
void SetCartInitiatingScreen(const std::string& screen);

/// A "player_action" event with the player's coins and XP, but not the secondary currency.
void TrackPlayerAction(const std::string& action, const std::string& label, const std::string& value1 = {},
                       const std::string& value2 = {}, const std::string& value3 = {});
/// The same for a "gui" event.
void TrackGUIAction(const std::string& action, const std::string& label, const std::string& value1 = {},
                    const std::string& value2 = {}, const std::string& value3 = {});

} // namespace whitelabel
