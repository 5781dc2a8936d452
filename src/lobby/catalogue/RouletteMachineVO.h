#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A roulette table.
class RouletteMachineVO : public TWMachineVO {
public:
    std::string machine_betSheetName;

protected:
    void MapFields(VOFields& fields) override {
        TWMachineVO::MapFields(fields);
        fields.Bind("machine_betSheetName", machine_betSheetName);
    }
};

} // namespace tarnwick
