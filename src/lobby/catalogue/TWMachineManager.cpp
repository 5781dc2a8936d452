#include "lobby/catalogue/TWMachineManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

TWMachineManager* TWMachineManager::GetInstance() {
    static auto* const instance = new TWMachineManager;
    return instance;
}

void TWMachineManager::setCurrentMachineVO(TWMachineVO*) { NOT_BUILT_YET("TWMachineManager::setCurrentMachineVO"); }

void TWMachineManager::ResetMachineManagerVariables() {
    NOT_BUILT_YET("TWMachineManager::ResetMachineManagerVariables");
}

} // namespace tarnwick
