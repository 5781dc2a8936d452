#pragma once

#include "engine/base/Callback.h"

#include <cstdint>
#include <string>

namespace dorodavir {

/// The session of the web game on screen.
class SpinGameManager : public EngineObject {
public:
    static SpinGameManager* GetInstance();

    void DisableAutoRotate();
};

} // namespace dorodavir
