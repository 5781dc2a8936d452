#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <vector>

namespace tarnwick {

class LTEMEventVO;

/// Runs the limited-time events.
class LTEventManager : public EngineObject {
public:
    static void PurgeManager();
    /// A copy of the events that run now.
    static std::vector<Ref<LTEMEventVO>> GetActiveEvents();
};

} // namespace tarnwick
