#pragma once

#include "engine/base/EngineObject.h"

namespace whitelabel {

/// Opens and closes machines of every category.
class MachineLoader : public EngineObject {
public:
    static MachineLoader* getInstance();

    void UnloadMachine();
};

} // namespace whitelabel
