#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <vector>

namespace tarnwick {

class LTEMEventVO;

/// Runs the limited-time events.
class LTEventFactoryAbstract;

class LTEventManager : public EngineObject {
public:
    static LTEventManager* GetInstance();
    static void PurgeManager();
    /// A copy of the events that run now.
    static std::vector<Ref<LTEMEventVO>> GetActiveEvents();
    /// The factory makes the records of the app's event types.
    void InitManager(LTEventFactoryAbstract* factory);
};

} // namespace tarnwick
