#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// Runs the limited-time events.
class LTEventFactoryAbstract;

class LTEventManager : public EngineObject {
public:
    static LTEventManager* GetInstance();
    static void PurgeManager();
    /// The factory makes the records of the app's event types.
    void InitManager(LTEventFactoryAbstract* factory);
};

} // namespace tarnwick
