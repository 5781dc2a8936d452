#include "foundation/NotBuiltYet.h"
#include "lobby/catalogue/TWMachineManager.h"

namespace tarnwick {

void TWMachineManager::LoadMachineViaDummyScreen(Text, TWMachineCategory, bool, bool, Text) {
    NOT_BUILT_YET("TWMachineManager::LoadMachineViaDummyScreen");
}

void TWMachineManager::LaunchMachine(velisto::VLSGameScreen*) { NOT_BUILT_YET("TWMachineManager::LaunchMachine"); }

} // namespace tarnwick
