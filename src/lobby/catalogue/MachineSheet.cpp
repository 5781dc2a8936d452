/*
 * Maps each machine category to its sheet in the game data and to the function that builds its
 * records. Of picks the entry from a fixed table, Rows lists the sheet's dictionaries, and the
 * caller passes a row to build.
 */
#include "lobby/catalogue/MachineSheet.h"

#include "data/config/TWGameDataManager.h"
#include "foundation/TreeReaders.h"
#include "lobby/catalogue/BingoMachineVO.h"
#include "lobby/catalogue/BlackjackMachineVO.h"
#include "lobby/catalogue/KenoMachineVO.h"
#include "lobby/catalogue/PokerMachineVO.h"
#include "lobby/catalogue/RouletteMachineVO.h"
#include "lobby/catalogue/ScratcherMachineVO.h"
#include "lobby/catalogue/SlotMachineVO.h"

namespace tarnwick {
namespace {

// Gives every record class the same signature, so that one plain function pointer in the table
// fits them all.
template <class Record>
Ref<TWMachineVO> Build(EngineDictionary* row) {
    return TWBasicVO::Build<Record>(row);
}

// Bingo rows come from "machines" inside "BingoMachineConfig", while a null key, as for Poker,
// makes "PokerMachineConfig" itself the list.
constexpr MachineSheet kSheets[] = {
    {TWMachineCategory::Slots, "MachineConfig", "machine", Build<SlotMachineVO>},
    {TWMachineCategory::Poker, "PokerMachineConfig", nullptr, Build<PokerMachineVO>},
    {TWMachineCategory::Bingo, "BingoMachineConfig", "machines", Build<BingoMachineVO>},
    {TWMachineCategory::Blackjack, "BlackjackMachineConfig", nullptr, Build<BlackjackMachineVO>},
    {TWMachineCategory::Keno, "kenoMachineConfig", nullptr, Build<KenoMachineVO>},
    {TWMachineCategory::Roulette, "RouletteMachineConfig", nullptr, Build<RouletteMachineVO>},
    {TWMachineCategory::Scratchers, "ScratcherMachineConfig", nullptr, Build<ScratcherMachineVO>},
};

} // namespace

const MachineSheet* MachineSheet::Of(TWMachineCategory category) {
    for (const MachineSheet& sheet : kSheets) {
        if (sheet.category == category) return &sheet;
    }
    // The other results point into the static table, so callers must not free them.
    return nullptr;
}

EngineObject* MachineSheet::Find() const {
    const TWGameDataManager* gameData = TWGameDataManager::GetInstance();
    return gameData ? tree::Child(gameData->getMachineData(), name) : nullptr;
}

std::vector<EngineDictionary*> MachineSheet::Rows() const {
    return TWBasicVO::RowsOf(rowsKey ? tree::Child(Find(), rowsKey) : Find());
}

} // namespace tarnwick
