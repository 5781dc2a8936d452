#include "games/loaders/MachineLoader.h"

#include "foundation/NotBuiltYet.h"

namespace whitelabel {

MachineLoader* MachineLoader::getInstance() {
    static auto* const instance = new MachineLoader;
    return instance;
}

void MachineLoader::LoadMachine(tarnwick::TWMachineCategory, const std::string&, bool, bool, const std::string&) {
    NOT_BUILT_YET("MachineLoader::LoadMachine");
}

void MachineLoader::ShowMachineView() { NOT_BUILT_YET("MachineLoader::ShowMachineView"); }

void MachineLoader::UnloadMachine() { NOT_BUILT_YET("MachineLoader::UnloadMachine"); }

void MachineLoader::setIsLoadingInsideMachine(bool) { NOT_BUILT_YET("MachineLoader::setIsLoadingInsideMachine"); }
void MachineLoader::HandleMachineEvent(EngineDictionary*) { NOT_BUILT_YET("MachineLoader::HandleMachineEvent"); }

void MachineLoader::ResetMachine() { NOT_BUILT_YET("MachineLoader::ResetMachine"); }

} // namespace whitelabel
