/*
 * Ranks the machines a player has used by the play counts in the player's statistics. A table
 * tells which statistics and which key belong to a category; the counts found there are filtered
 * by the catalogue's unlock rules and then sorted.
 */
#include "lobby/catalogue/PlayCounts.h"

#include "casino/CasinoAccess.h"
#include "foundation/TreeReaders.h"
#include "lobby/catalogue/TWMachineManager.h"

#include <algorithm>

namespace tarnwick {
namespace {

using whitelabel::WLUserData;

struct Counter {
    TWMachineCategory category;
    // A pointer to member, so the table can be constant and the statistics are read from the
    // current player record at each call.
    Ref<EngineDictionary> WLUserData::*statistics;
    const char* key;
};

constexpr Counter kCounters[] = {
    {TWMachineCategory::Slots, &WLUserData::slotsStats, "slotmachine_spins"},
    {TWMachineCategory::Bingo, &WLUserData::bingoStats, "bingoroom_cards_count"},
    {TWMachineCategory::Poker, &WLUserData::pokerStats, "pokerroom_deals"},
    {TWMachineCategory::Blackjack, &WLUserData::blackjackStats, "blackjackroom_deals"},
    {TWMachineCategory::Keno, &WLUserData::kenoStats, "kenoroom_draws"},
    {TWMachineCategory::Roulette, &WLUserData::rouletteStats, "machine_rounds"},
    {TWMachineCategory::Scratchers, &WLUserData::scratcherStats, "machine_rounds"},
};

const EngineObject* CountsOf(TWMachineCategory category) {
    for (const Counter& counter : kCounters) {
        if (counter.category == category)
            return tree::Child(whitelabel::PlayerRecord().*counter.statistics, counter.key);
    }
    return nullptr;
}

} // namespace

std::vector<MachineDataHolder> RankByPlayCount(const std::vector<TWMachineCategory>& categories) {
    TWMachineManager& catalogue = *TWMachineManager::GetInstance();
    std::vector<MachineDataHolder> played;
    for (const TWMachineCategory category : categories) {
        for (const auto& [id, count] : tree::Entries(CountsOf(category))) {
            // The count is tested first, which spares unplayed machines the unlock check; that
            // check may build a record or update its timed unlock.
            if (tree::Int(count) > 0 && catalogue.IsMachineUnlocked(id, category)) {
                played.push_back({id, category, tree::Int(count)});
            }
        }
    }
    // Reversing before a stable sort puts the later of two equals first: A 5, B 9, C 5 becomes C,
    // B, A and then B, C, A.
    std::reverse(played.begin(), played.end());
    std::stable_sort(played.begin(), played.end(), [](const auto& a, const auto& b) { return a.pivot > b.pivot; });
    return played;
}

} // namespace tarnwick
