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

TWMachineVO* TWMachineManager::GetMachineData(const std::string&, TWMachineCategory) {
    NOT_BUILT_YET("TWMachineManager::GetMachineData");
    return nullptr;
}

TWMachineVO* TWMachineManager::GetMachineDataForIcon(TWIconContainerVO*) {
    NOT_BUILT_YET("TWMachineManager::GetMachineDataForIcon");
    return nullptr;
}

void TWMachineManager::setLTEMMachines(EngineDictionary*) { NOT_BUILT_YET("TWMachineManager::setLTEMMachines"); }

} // namespace tarnwick
