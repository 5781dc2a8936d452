#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A slot machine.
class SlotMachineVO : public TWMachineVO {
public:
    std::string machine_betValueName;
    int machine_payLines = 0;

protected:
    void MapFields(VOFields& fields) override {
        TWMachineVO::MapFields(fields);
        fields.Bind("machine_betValueName", machine_betValueName);
        fields.Bind("machine_payLines", machine_payLines);
    }
};

} // namespace tarnwick
