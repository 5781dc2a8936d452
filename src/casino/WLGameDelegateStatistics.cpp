/*
 * Updates play records for slot machines: a spin is counted for the active machine, and the free
 * spins left are written into the gifted machines.
 */
#include "casino/CasinoAccess.h"
#include "casino/PlayStatistics.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "foundation/TreeReaders.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"

namespace whitelabel {

void WLGameDelegate::UpdateSlotMachineSpinStats() {
    const tarnwick::TWMachineVO* machine = getActiveMachine();
    // With no active machine the spin is still recorded, under an empty id.
    PlayStatistics(PlayerRecord()).RecordSlotSpin(machine ? machine->identifier : "");
}

void WLGameDelegate::UpdateFreeSpinCount(int count, const std::string& machineId) {
    const EngineDictionary* gifts = tarnwick::TWMachineManager::GetInstance()->getGiftedMachines();
    auto* freeSpins = tree::Object<EngineString>(tree::Dictionary(gifts, machineId), "free_spin");
    if (!freeSpins) return;
    // In place: the store of unlocked gifts holds this same object.
    freeSpins->SetText(std::to_string(count));
    // Reached only when the gift has a free_spin entry, so other machines are never marked as
    // ended here.
    if (count == 0) WLUtility::GetInstance()->setFreeSpinsEndedMachine(machineId);
}

} // namespace whitelabel
