/*
 * Turns the bet sheets into bet ladders, default bets and limits. Slots and keno pick a machine's
 * column from a sheet shared by its kind and go through the two templates, while a table game
 * names a sheet of its own. Nothing here sorts, so the order of a sheet's rows shapes the results.
 * Some calls also set `payMultiplier` on the way, so the order of calls decides what it holds.
 */
#include "casino/CasinoAccess.h"
#include "casino/SlotBetStructureVO.h"
#include "casino/WLUtility.h"
#include "data/config/BlackjackBetValuesVO.h"
#include "data/config/KenoBetStructureVO.h"
#include "engine/base/Log.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"

#include <algorithm>
#include <limits>

using blackjack::BlackjackBetValuesVO;

namespace whitelabel {
namespace {

constexpr char kKenoSheet[] = "kenoBets";
// Lets the full ladders share the level filter, since no rung's level can exceed it.
constexpr long kAnyLevel = std::numeric_limits<long>::max();
constexpr std::int64_t kFallbackMaxChip = 1000;

// Bets 100, 100, 200 and 500 for levels 1, 2, 5 and 10 give 100 and 200 at level 5. Only
// neighbours are compared, so a bet that returns later in the sheet is kept again.
template <class Rung>
WLUtility::BetLadder ReadLadder(const std::string& sheet, const std::string& column, long level) {
    WLUtility::BetLadder ladder;
    for (const auto& rung : GameData().GetVOVector<Rung>(sheet)) {
        const std::int64_t bet = tree::Int64(rung->getParameters(), column);
        if (rung->levels <= level && (ladder.empty() || ladder.back() != bet)) ladder.push_back(bet);
    }
    return ladder;
}

/// The last bet before the first that is too large a share of the balance; that one itself when none came before.
template <class Rung>
std::int64_t AffordableBet(const std::string& sheet, const std::string& column, std::int64_t balance, int payLines) {
    // Zero also marks that no bet has fitted yet. An empty sheet therefore gives 0.
    std::int64_t candidate = 0;
    for (const auto& rung : GameData().GetVOVector<Rung>(sheet)) {
        const std::int64_t bet = tree::Int64(rung->getParameters(), column);
        // The limit applies to the total over all pay lines. With a balance of 10000, a share of
        // 0.25 and 20 lines, a bet of 100 costs 2000 and stays within 2500; 200 costs 4000, so 100
        // is returned.
        const auto limit = static_cast<std::int64_t>(static_cast<double>(balance) * rung->defaultBetPercent);
        if (bet * payLines > limit) return candidate != 0 ? candidate : bet;
        candidate = bet;
    }
    return candidate;
}

tarnwick::VOVector<BlackjackBetValuesVO> TableRungs(const std::string& sheet) {
    return GameData().GetVOVector<BlackjackBetValuesVO>(sheet);
}

/// The field of the last rung before the first that is above the player's level.
std::int64_t TopOfLevel(const std::string& sheet, std::int64_t BlackjackBetValuesVO::*field, std::int64_t fallback) {
    const long level = Casino().GetCurrentLevel();
    std::int64_t value = fallback;
    for (const auto& rung : TableRungs(sheet)) {
        // Stopping here, where `ReadLadder` would skip and go on, relies on rungs sorted by rising
        // level.
        if (rung->levels > level) break;
        value = (*rung).*field;
    }
    return value;
}

} // namespace

// A count below 1 leaves the earlier multiplier in place, and a level below 1 is read as 1.
WLUtility::BetLadder WLUtility::GetSlotBetStructure(Text column, long level, int payLines) {
    if (payLines >= 1) payMultiplier = payLines;
    return ReadLadder<SlotBetStructureVO>(SlotBetStructureVO::kSheet, column, std::max(level, 1L));
}

WLUtility::BetLadder WLUtility::GetFullSlotBetStructure(Text column) {
    return ReadLadder<SlotBetStructureVO>(SlotBetStructureVO::kSheet, column, kAnyLevel);
}

std::int64_t WLUtility::GetDefaultBet(Text column, std::int64_t balance, int payLines) {
    if (column.empty()) return 0;
    payMultiplier = payLines;
    const std::int64_t bet = AffordableBet<SlotBetStructureVO>(SlotBetStructureVO::kSheet, column, balance, payLines);
    engine::Log("defaultBet = %ld", static_cast<long>(bet));
    return bet;
}

WLUtility::BetLadder WLUtility::GetKenoBetStructure(Text column, long level) {
    // The other two keno calls leave the multiplier alone.
    payMultiplier = 1;
    return ReadLadder<KenoBetStructureVO>(kKenoSheet, column, level);
}

WLUtility::BetLadder WLUtility::GetKenoFullBetStructure(Text column) {
    return ReadLadder<KenoBetStructureVO>(kKenoSheet, column, kAnyLevel);
}

std::int64_t WLUtility::GetKenoDefaultBet(Text column, std::int64_t balance) {
    return AffordableBet<KenoBetStructureVO>(kKenoSheet, column, balance, 1);
}

WLUtility::BetLadder WLUtility::GetBlackjackBetstructure(Text sheet) {
    payMultiplier = 1;
    BetLadder ladder;
    for (const auto& rung : TableRungs(sheet)) ladder.push_back(rung->betValues);
    return ladder;
}

std::int64_t WLUtility::GetBlackjackDefaultBet(Text sheet) {
    const auto rungs = TableRungs(sheet);
    if (rungs.empty()) return 0;

    // The starting bet stands when the balance covers no rung.
    std::int64_t bet = rungs[0]->betValues == 0 && rungs.size() > 1 ? rungs[1]->betValues : rungs[0]->betValues;
    const auto coins = static_cast<float>(Casino().GetPrimaryCurrency());
    for (const auto& rung : rungs) {
        const auto limit = static_cast<std::int64_t>(coins * rung->defaultBetPercentage);
        // The last rung that fits wins, even after one that did not. With 10000 coins and shares
        // of 0.5, bets of 0, 100, 1000 and 10000 give 1000.
        if (rung->betValues != 0 && rung->betValues <= limit) bet = rung->betValues;
    }
    // The level has the last word: if it opens only the rungs up to 100, that 1000 becomes 100,
    // and if it opens none, the result is 0.
    return std::min(bet, GetMaxBetValueForBlackjack(sheet));
}

std::int64_t WLUtility::GetMaxBetValueForBlackjack(Text sheet) {
    return TopOfLevel(sheet, &BlackjackBetValuesVO::betValues, 0);
}

std::int64_t WLUtility::GetMaxChipValueForBlackjack(Text sheet) {
    return TopOfLevel(sheet, &BlackjackBetValuesVO::chipValue, kFallbackMaxChip);
}

EngineArray* WLUtility::GetChipsValueForBlackjack(Text sheet) {
    EngineArray* chips = tree::MakeArray();
    for (const auto& rung : TableRungs(sheet)) tree::Add(chips, rung->chips);
    return chips;
}

} // namespace whitelabel
