/*
 * Finds machine records by id and category and decides which machines are open to the player.
 * Records are built on demand from the sheets and kept in machineCache, a dictionary by category
 * number of dictionaries by id, so repeated lookups return the same object. The unlock checks use
 * that lookup too, and the timed ones also write the remaining time into the record. Questions
 * about level, purchased rooms and the store go to the delegate, with a fixed answer while there
 * is none.
 */
#include "lobby/catalogue/TWMachineManager.h"

#include "core/TWMachineLoaderDelegate.h"
#include "data/player/Saturating.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "lobby/catalogue/CatalogueAccess.h"
#include "lobby/catalogue/MachineSheet.h"
#include "lobby/catalogue/TWIconContainerVO.h"
#include "net/assets/TWAssetDownloadManager.h"

namespace tarnwick {
namespace {

using enum TWMachineCategory;

constexpr TWMachineCategory kLoadOrder[] = {Slots, Bingo, Poker, Blackjack, Roulette, Keno, Scratchers};
constexpr const char* kIdentifierKey = "machine_identifier";
constexpr const char* kGiftEndKey = "unlock_time";
constexpr int kEverySlotMachine = -1;

EngineDictionary* FindCategory(const EngineDictionary* cache, TWMachineCategory category) {
    return tree::Dictionary(cache->Get(static_cast<int>(category)));
}

EngineDictionary* AddCategory(EngineDictionary* cache, TWMachineCategory category) {
    const auto machines = MakeRef<EngineDictionary>();
    // The cache must hold the dictionary before the return, since the local reference ends there
    // and the caller gets a bare pointer.
    cache->Set(static_cast<int>(category), machines);
    return machines;
}

/// False, leaving the record alone, once the end has come.
bool UnlockUntil(TWMachineVO& machine, std::int64_t endTime) {
    // With an end of 1000 and a server time of 940, 60 seconds are left; at 1000 nothing is left
    // and the unlock is over.
    const std::int64_t secondsLeft = SaturatingAdd(endTime, -TWUserDataManager::GetInstance()->GetCurrentServerTime());
    if (secondsLeft > 0) machine.StartTimedUnlock(secondsLeft);
    return secondsLeft > 0;
}

Ref<TWMachineManager>& MachineManagerInstance() {
    // The holder is on the heap and is never deleted, so no destructor runs for it at program
    // exit.
    static auto* instance = new Ref<TWMachineManager>;
    return *instance;
}

} // namespace

TWMachineManager* TWMachineManager::GetInstance() {
    Ref<TWMachineManager>& instance = MachineManagerInstance();
    if (!instance) instance = Ref<TWMachineManager>::Adopt(new TWMachineManager);
    return instance;
}

void TWMachineManager::Purge() { MachineManagerInstance() = nullptr; }

TWMachineManager& Catalogue() { return *TWMachineManager::GetInstance(); }

// Held weakly: the delegate's owner keeps it alive, and each use here checks for null.
void TWMachineManager::setCasinoMachineDelegate(TWMachineLoaderDelegate* delegate) { casinoMachineDelegate = delegate; }

void TWMachineManager::setCurrentMachineVO(TWMachineVO* machine) { currentMachineVO = machine; }

TWMachineVO* TWMachineManager::GetMachineData(Text machineId, TWMachineCategory category) {
    const MachineSheet* sheet = MachineSheet::Of(category);
    if (!sheet) return nullptr;

    EngineDictionary* machines = FindCategory(machineCache, category);
    // Even a lookup that then finds no row leaves a dictionary behind, and from then on
    // LoadCategory keeps existing records instead of overwriting them.
    if (!machines) machines = AddCategory(machineCache, category);
    if (auto* cached = tree::Object<TWMachineVO>(machines, machineId)) return cached;

    for (EngineDictionary* row : sheet->Rows()) {
        // The first row with the id wins here.
        if (row->GetText(kIdentifierKey) != machineId) continue;
        const Ref<TWMachineVO> machine = sheet->build(row);
        machines->Set(machineId, machine);
        return machine;
    }
    return nullptr;
}

TWMachineVO* TWMachineManager::GetMachineDataForIcon(const TWIconContainerVO* entry) {
    return entry ? GetMachineData(entry->id, entry->category) : nullptr;
}

EngineDictionary* TWMachineManager::LoadCategory(TWMachineCategory category) {
    const MachineSheet* sheet = MachineSheet::Of(category);
    EngineDictionary* machines = FindCategory(machineCache, category);
    // A missing Slots or Bingo sheet adds no empty dictionary, so a later call still counts as the
    // first load.
    if (!sheet || (sheet->rowsKey && !sheet->Find())) return machines;

    // Until a record has been handed out, the later of two rows with one id wins.
    const bool isFirstLoad = !machines;
    if (isFirstLoad) machines = AddCategory(machineCache, category);
    for (EngineDictionary* row : sheet->Rows()) {
        const std::string id = row->GetText(kIdentifierKey);
        // With rows A1 and A2 of one id, a first load ends with A2. If GetMachineData has already
        // cached A1, that object stays, because callers may hold its pointer.
        if (isFirstLoad || !machines->Contains(id)) machines->Set(id, sheet->build(row));
    }
    return machines;
}

EngineDictionary* TWMachineManager::GetAllMachineData() {
    // The sheets are read again at each call, so ids new to the configuration are added while
    // cached records remain the same objects.
    for (const TWMachineCategory category : kLoadOrder) LoadCategory(category);
    return machineCache;
}

EngineDictionary* TWMachineManager::GetMachineDataForCategory(TWMachineCategory category) {
    return FindCategory(GetAllMachineData(), category);
}

std::string TWMachineManager::GetMachineFolder(Text machineId, TWMachineCategory category) {
    const TWMachineVO* machine = GetMachineData(machineId, category);
    // The first listed asset decides the folder; an unknown machine or one without assets gives an
    // empty text.
    const EngineObject* assetId = machine ? tree::At(machine->machineAssets, 0) : nullptr;
    return assetId ? TWAssetDownloadManager::GetInstance()->GetAssetDestinationForId(tree::Text(assetId)) : "";
}

bool TWMachineManager::IsMachineUnlocked(Text machineId, TWMachineCategory category) {
    const TWMachineVO* machine = GetMachineData(machineId, category);
    if (!machine) return false;

    // Without a delegate the level counts as 0, which still opens machines that require level 0.
    const int level = casinoMachineDelegate ? casinoMachineDelegate->GetCurrentLevelFromGame() : 0;
    // The test for a tier above 0 is needed: a player of tier 0 would otherwise open every machine
    // that asks for no tier.
    const bool byTier = machine->VIPTier > 0 && TWVIPManager::GetInstance()->GetCurrentVIPTier() >= machine->VIPTier;
    // The order matters. The timed rules change the record and run only if the plain ones fail,
    // and the limited-time rule comes last because it ends the record's timed unlock when its own
    // time is over, which must not happen while a gift still runs.
    return level >= machine->levelRequired || machine->featured || machine->getIsPreviewEnabled() || byTier ||
           GetIsForceUnlockedAllMachines(machineId, category) || GetIsForceUnlockedMachine(machineId, category) ||
           GetIsLimitedTimeUnlock(machineId, category);
}

bool TWMachineManager::GetIsForceUnlockedAllMachines(Text machineId, TWMachineCategory category) {
    const EngineObject* gift = tree::Child(giftedMachines, "all_machines");
    TWMachineVO* machine = GetMachineData(machineId, category);
    return gift && machine && UnlockUntil(*machine, tree::Int64(gift, kGiftEndKey));
}

bool TWMachineManager::GetIsForceUnlockedMachine(Text machineId, TWMachineCategory category) {
    const EngineObject* gift = tree::Child(giftedMachines, machineId);
    TWMachineVO* machine = GetMachineData(machineId, category);
    if (!gift || !machine) return false;
    // Free spins keep the machine open after the gift's end: with the time over and "free_spin" at
    // 2 the result is true, though no time is written to the record.
    return UnlockUntil(*machine, tree::Int64(gift, kGiftEndKey)) || tree::Int(gift, "free_spin") > 0;
}

bool TWMachineManager::GetIsLimitedTimeUnlock(Text machineId, TWMachineCategory category) {
    TWMachineVO* machine = GetMachineData(machineId, category);
    if (!LTEMMachines || !machine) return false;
    engine::Log("Ltem Machines: %s", velisto::VLSJSONParser::GetJsonString(LTEMMachines).c_str());

    const EngineObject* endForAll = category == Slots ? LTEMMachines->Get(kEverySlotMachine) : nullptr;
    // The entry for all slot machines, if present, takes precedence over the machine's own, and it
    // does not open VIP machines.
    const EngineObject* end = endForAll ? endForAll : LTEMMachines->Get(machine->type);
    if (!end || (endForAll && machine->VIPTier > 0)) return false;

    if (UnlockUntil(*machine, tree::Int64(end))) return true;
    machine->EndTimedUnlock();
    return false;
}

void TWMachineManager::ResetGiftedMachine(Text machineId, TWMachineCategory category) {
    // Only the record is cleared. The gift's entry stays, and while it runs the next check of it
    // starts the timed unlock again.
    if (TWMachineVO* machine = GetMachineData(machineId, category)) machine->EndTimedUnlock();
}

void TWMachineManager::SetMachineUnlocked(int machineNumber, TWMachineCategory category) {
    if (casinoMachineDelegate) casinoMachineDelegate->SetMachineUnlockForMachine(machineNumber, category);
}

bool TWMachineManager::IsPurchasedRoomAvailable(Text machineId, TWMachineCategory category) {
    const TWMachineVO* machine = GetMachineData(machineId, category);
    // The delegate knows machines by number, not by id, so the record is needed to translate.
    return machine && casinoMachineDelegate && casinoMachineDelegate->IsPurchasedRoomAvailable(machine->type, category);
}

std::string TWMachineManager::GetStoreUrl() {
    return casinoMachineDelegate ? casinoMachineDelegate->GetStoreUrl() : "";
}

} // namespace tarnwick
