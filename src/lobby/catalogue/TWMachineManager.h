#pragma once

#include "core/TWMachineCategory.h"
#include "engine/base/EngineObject.h"

#include <string>

class EngineDictionary;

namespace tarnwick {

class TWMachineVO;

/// The catalogue of machines.
class TWMachineManager : public EngineObject {
public:
    static TWMachineManager* GetInstance();

    void setCurrentMachineVO(TWMachineVO* machine);
    void ResetMachineManagerVariables();
    /// Null when there is none.
    TWMachineVO* GetMachineData(const std::string& machineId, TWMachineCategory category);
    void setGiftedMachines(EngineDictionary* machines);
};

} // namespace tarnwick
