#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A keno machine.
class KenoMachineVO : public TWMachineVO {
public:
    std::string machine_betValues;

protected:
    void MapFields(VOFields& fields) override {
        TWMachineVO::MapFields(fields);
        fields.Bind("machine_betValues", machine_betValues);
    }
};

} // namespace tarnwick
