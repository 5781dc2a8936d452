#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

class TWMachineVO;

/// The catalogue of machines.
class TWMachineManager : public EngineObject {
public:
    static TWMachineManager* GetInstance();

    void setCurrentMachineVO(TWMachineVO* machine);
    void ResetMachineManagerVariables();
};

} // namespace tarnwick
