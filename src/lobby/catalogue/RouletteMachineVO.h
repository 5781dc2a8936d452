/*
 * Adds the bet sheet's name and the loading switch of a roulette table to the common record.
 */
#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A roulette table.
class RouletteMachineVO : public TWMachineVO {
public:
    std::string betSheetName;
    bool loadMachineDataWithUrl = false;

protected:
    void MapFields(VOFields& fields) override {
        // Without the base call, the common fields would stay unbound.
        TWMachineVO::MapFields(fields);
        fields.Bind("machine_betSheetName", betSheetName);
        fields.Bind("machine_loadMachineDataWithUrl", loadMachineDataWithUrl);
    }
};

} // namespace tarnwick
