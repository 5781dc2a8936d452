#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace goldparlor {

/// The Gold Parlor lounge: its shared pots and its page.
class GoldParlorManager : public EngineObject {
public:
    static GoldParlorManager* sharedManager();

    void PostVolumeUpdateToTWMachines(bool music, bool effects, const std::string& userKey);
    void Reload(bool flag);
};

} // namespace goldparlor
