/*
 * Keeps the machines' unlock bits in the player's record, lists the scratchers that can be played
 * now, and carries spin counts over from an outside provider. Unlock bits are packed 32 to a word,
 * and the words lie in a dictionary under their number as text. Reading and setting a bit both go
 * through `GetMachineUnlockValueFor`, so a word exists before it is used.
 */
#include "casino/CasinoAccess.h"
#include "casino/PlayStatistics.h"
#include "casino/WLUtility.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "games/web/GamePackageType.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "lobby/catalogue/TWIconContainerVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/device/TWGenericUtils.h"

#include <algorithm>

using namespace tarnwick;
using namespace velisto;

namespace whitelabel {
namespace {

constexpr int kBitsPerWord = 32;

// Machine 37 lies in word "1" at bit 5, which has the value 32.
std::string WordKey(int machineIndex) { return std::to_string(machineIndex / kBitsPerWord); }
// The 64-bit one keeps bit 31 positive, as 2147483648.
std::int64_t UnlockBit(int machineIndex) { return std::int64_t{1} << (machineIndex % kBitsPerWord); }

bool CanPlayNow(const TWMachineVO& machine) {
    return !machine.disableMachine && Casino().GetCurrentLevel() >= machine.levelRequired && !machine.NeedsNewerApp() &&
           machine.crossPromoUrl.empty() && !machine.IsRestrictedIn(PlayerRecord().countryCode) &&
           !machine.IsRestrictedOnThisPlatform();
}

} // namespace

std::int64_t WLUtility::GetMachineUnlockValueFor(int machineIndex) {
    if (machineIndex < 0) return 0;
    EngineDictionary* words = PlayerRecord().GetSlotMachineLockData();
    const std::string key = WordKey(machineIndex);
    // A mere query can thus add a zero word to the record, but does not save it.
    if (!tree::Has(words, key)) tree::Set(words, key, std::int64_t{0});
    return tree::Int64(words, key);
}

bool WLUtility::GetMachineUnlockForMachine(int machineIndex) {
    return machineIndex >= 0 && (GetMachineUnlockValueFor(machineIndex) & UnlockBit(machineIndex)) != 0;
}

void WLUtility::SetMachineUnlockForMachine(int machineIndex) {
    if (machineIndex < 0) return;
    // The old word is merged in, because storing the bit alone would lock the other 31 machines
    // again.
    const std::int64_t word = GetMachineUnlockValueFor(machineIndex) | UnlockBit(machineIndex);
    tree::Set(PlayerRecord().GetSlotMachineLockData(), WordKey(machineIndex), word);
    PlayerService().SaveModifiedUserData();
}

void WLUtility::SetMachineListForScratchers() {
    const EngineDictionary* entries = GameData().GetVODictionary<TWIconContainerVO>("scratchersLobby", "id");
    for (TWIconContainerVO* entry : tree::Each<TWIconContainerVO>(entries)) {
        // An icon may have no machine behind it, and such an entry is skipped.
        TWMachineVO* machine = TWMachineManager::GetInstance()->GetMachineDataForIcon(entry);
        if (machine && CanPlayNow(*machine)) scratchers.emplace_back(machine);
    }
}

void WLUtility::HandleAristocratStatsMigration() {
    const EngineArray* rows = tree::Array(tree::Dictionary(GameData().getMachineData(), "MachineConfig"), "machine");
    const EngineDictionary* providerSpins = tree::Dictionary(PlayerRecord().getParameters(), "aristocratStats");
    for (const auto& slot : TWBasicVO::GetVOVector<SlotMachineVO>(rows)) {
        if (slot->jsGameType != static_cast<int>(dorodavir::GamePackageType::Aristocrat)) continue;
        // Slots that the provider's data does not mention keep the count they have.
        if (slot->identifier.empty() || !tree::Has(providerSpins, slot->identifier)) continue;
        PlayStatistics(PlayerRecord()).SetSlotSpinCount(slot->identifier, tree::Int64(providerSpins, slot->identifier));
    }
}

} // namespace whitelabel
