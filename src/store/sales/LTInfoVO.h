#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// A limited-time event that informs or unlocks, rather than sells.
class LTInfoVO : public TWReadOnlyVO {
public:
    static constexpr int kMachineUnlock = 1;

    int GetInfoType() const { return infoType; }
    int GetInfoContents() const { return infoContents; }

    int infoType = 0;
    int infoContents = 0;
    Ref<EngineArray> machinesToUnlock;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("infoType", infoType);
        fields.Bind("machinesToUnlock", machinesToUnlock);
        fields.Bind("infoContents", infoContents);
    }
};

} // namespace tarnwick
