#pragma once

#include "core/TWMachineCategory.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/EngineObject.h"

#include <string>

namespace tarnwick {

class TWIconContainerVO;
class TWMachineVO;

/// The catalogue of machines.
class TWMachineManager : public EngineObject {
public:
    static TWMachineManager* GetInstance();

    void setCurrentMachineVO(TWMachineVO* machine);
    void ResetMachineManagerVariables();

    TWMachineVO* GetMachineData(const std::string& machineId, TWMachineCategory category);
    TWMachineVO* GetMachineDataForIcon(TWIconContainerVO* entry);
    void setLTEMMachines(EngineDictionary* endTimes);
    EngineDictionary* getGiftedMachines() const { return giftedMachines; }
    void setGiftedMachines(EngineDictionary* value) { giftedMachines = value; }

private:
    Ref<EngineDictionary> giftedMachines;
};

} // namespace tarnwick
