#include "games/loaders/MachineLoader.h"

#include "foundation/NotBuiltYet.h"

namespace whitelabel {

MachineLoader* MachineLoader::getInstance() {
    static auto* const instance = new MachineLoader;
    return instance;
}

void MachineLoader::UnloadMachine() { NOT_BUILT_YET("MachineLoader::UnloadMachine"); }

void MachineLoader::HandleMachineEvent(EngineDictionary*) { NOT_BUILT_YET("MachineLoader::HandleMachineEvent"); }

} // namespace whitelabel
