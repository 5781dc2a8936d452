/*
 * Works out the highest bet for a machine and posts it to the machine's page. The machine's
 * concrete type picks the source of the limit: the poker manager, a bet ladder for the player's
 * level, or a bet sheet with a chip limit. A small message object carries the player, the machine
 * name and the select flag into each of these paths, and a path without a usable limit posts
 * nothing.
 */
#include "core/MaxBetUpdate.h"

#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "core/TWMachineLoaderDelegate.h"
#include "data/player/TWUserDataManager.h"
#include "games/loaders/MPPDataManager.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/BlackjackMachineVO.h"
#include "lobby/catalogue/KenoMachineVO.h"
#include "lobby/catalogue/PokerMachineVO.h"
#include "lobby/catalogue/RouletteMachineVO.h"
#include "lobby/catalogue/SlotMachineVO.h"

namespace tarnwick {

using dorodavir::SpinGameManager;
using whitelabel::WLUtility;

namespace {

struct MaxBetMessage {
    std::string player;
    std::string machineName;
    bool playMaxBet;

    void Post(std::int64_t bet, const std::string& kind) const {
        SpinGameManager::PostMaxBetUpdateForMachine(bet, player, kind, machineName, playMaxBet);
    }

    // Takes the last entry as the highest, so the ladder must be in ascending order: 100, 500,
    // 2000 posts 2000. The empty check is required, as `back()` on an empty ladder is undefined.
    void PostTopOfLadder(const WLUtility::BetLadder& ladder, const std::string& kind) const {
        if (!ladder.empty()) Post(ladder.back(), kind);
    }

    // Serves roulette as well as blackjack, whatever the lookups are called. The chip value alone
    // decides whether to post; a chip of 0 sends nothing, even if a bet was found.
    void PostTableLimits(const std::string& betSheet, const std::string& kind) const {
        const std::int64_t bet = WLUtility::GetInstance()->GetMaxBetValueForBlackjack(betSheet);
        const std::int64_t chip = WLUtility::GetInstance()->GetMaxChipValueForBlackjack(betSheet);
        if (chip > 0) SpinGameManager::PostMaxBetUpdateV2(bet, chip, player, kind, machineName, playMaxBet);
    }

    // The limit and the kind come from the poker manager's current configuration rather than from
    // the machine passed in; only the name is the machine's.
    void PostPokerLimit() const {
        whitelabel::MPPDataManager& poker = *whitelabel::MPPDataManager::GetInstance();
        if (const PokerMachineVO* config = poker.getMachineConfigVo()) Post(poker.getNewMaxBet(), config->category);
    }
};

// Falls back to level 0 when the installed delegate does not implement the loader interface.
int PlayerLevel() {
    auto* casino = TWGame::GetCustomeGameDelegate<TWMachineLoaderDelegate>();
    return casino ? casino->GetCurrentLevelFromGame() : 0;
}

} // namespace

void PostMaxBetToMachine(const TWMachineVO* machine, bool playMaxBet) {
    if (!machine) return;
    const MaxBetMessage message{TWGame::GetUserDataManager()->GetUserIdWithPrefix(), machine->name, playMaxBet};
    WLUtility& bets = *WLUtility::GetInstance();

    // The first matching cast wins, so a type that derives from another one tested here must come
    // before it.
    if (dynamic_cast<const PokerMachineVO*>(machine)) {
        message.PostPokerLimit();
    } else if (const auto* slot = dynamic_cast<const SlotMachineVO*>(machine)) {
        message.PostTopOfLadder(bets.GetSlotBetStructure(slot->betValueName, PlayerLevel(), slot->payLines), "SLOTS");
    } else if (const auto* keno = dynamic_cast<const KenoMachineVO*>(machine)) {
        message.PostTopOfLadder(bets.GetKenoBetStructure(keno->betValues, PlayerLevel()), "KENO");
    } else if (const auto* blackjack = dynamic_cast<const BlackjackMachineVO*>(machine)) {
        message.PostTableLimits(blackjack->betSheetName, "BLACKJACK_V2");
    } else if (const auto* roulette = dynamic_cast<const RouletteMachineVO*>(machine)) {
        message.PostTableLimits(roulette->betSheetName, "ROULETTE");
    }
}

} // namespace tarnwick
