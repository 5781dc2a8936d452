/*
 * Picks machines for the most-played list and for the level-up announcements. The most-played list
 * ranks by play count and falls back on configured suggestions. Both level queries filter fresh
 * records built from the slots sheet, but one returns the catalogue's own records and the other
 * the fresh ones.
 */
#include "casino/CasinoAccess.h"
#include "foundation/TreeReaders.h"
#include "lobby/catalogue/MachineSheet.h"
#include "lobby/catalogue/PlayCounts.h"
#include "lobby/catalogue/TWIconContainerVO.h"
#include "lobby/catalogue/TWMachineManager.h"

#include <algorithm>

namespace tarnwick {
namespace {

using enum TWMachineCategory;

/// Fresh records, in the sheet's order.
VOVector<TWMachineVO> SlotsUnlockingAbove(std::int64_t level) {
    const MachineSheet& sheet = *MachineSheet::Of(Slots);
    VOVector<TWMachineVO> machines;
    for (EngineDictionary* row : sheet.Rows()) {
        const Ref<TWMachineVO> machine = sheet.build(row);
        // A machine at exactly the given level is left out, as are those reserved for VIPs.
        if (machine->levelRequired > level && machine->VIPTier == 0) machines.push_back(machine);
    }
    return machines;
}

} // namespace

std::vector<TWMachineVO*> TWMachineManager::GetMostPlayedMachineList(int count) {
    GetAllMachineData();
    std::vector<TWMachineVO*> machines;
    for (const MachineDataHolder& played : RankByPlayCount({Slots, Bingo, Poker, Blackjack, Keno, Roulette})) {
        // The count limits only this ranking; the suggestions below are added in full.
        if (std::ssize(machines) < count) machines.push_back(GetMachineData(played.machineId, played.category));
    }
    if (!machines.empty()) return machines;

    const auto* suggestions = whitelabel::GameData().GetVODictionary<TWIconContainerVO>("mostPlayedWidget", "id");
    for (const TWIconContainerVO* entry : tree::Each<TWIconContainerVO>(suggestions)) {
        if (TWMachineVO* machine = GetMachineDataForIcon(entry)) machines.push_back(machine);
    }
    return machines;
}

std::vector<TWMachineVO*> TWMachineManager::GetNextSetMachineUnlockAtLevel(std::int64_t level) {
    const VOVector<TWMachineVO> locked = SlotsUnlockingAbove(level);
    // For level 10 and machines at 15, 12 and 12, the result is both machines at 12. With nothing
    // locked the loop below does not run, so the end iterator is never read.
    const auto soonest = std::min_element(locked.begin(), locked.end(), [](const TWMachineVO* a, const TWMachineVO* b) {
        return a->levelRequired < b->levelRequired;
    });
    std::vector<TWMachineVO*> machines;
    for (const TWMachineVO* machine : locked) {
        if (machine->levelRequired == (*soonest)->levelRequired) {
            // The fresh records go away with the local list, so the catalogue's record is returned
            // instead.
            machines.push_back(GetMachineData(machine->identifier, Slots));
        }
    }
    return machines;
}

std::vector<TWMachineVO*> TWMachineManager::GetUnlockingMachineSetForLevelJump(std::int64_t fromLevel,
                                                                               std::int64_t toLevel) {
    std::vector<TWMachineVO*> machines;
    for (const Ref<TWMachineVO>& machine : SlotsUnlockingAbove(fromLevel)) {
        // From 10 to 15 this takes levels 11 to 15. The records are autoreleased so that they
        // outlive the temporary list.
        if (machine->levelRequired <= toLevel) machines.push_back(machine.Autoreleased());
    }
    return machines;
}

} // namespace tarnwick
