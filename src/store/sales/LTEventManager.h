#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// Runs the limited-time events.
class LTEventManager : public EngineObject {
public:
    static void PurgeManager();
};

} // namespace tarnwick
