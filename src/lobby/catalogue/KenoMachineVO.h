/*
 * Adds the bet values, background and loading switch of a keno machine to the common record,
 * filled through MapFields.
 */
#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A keno machine.
class KenoMachineVO : public TWMachineVO {
public:
    std::string betValues;
    std::string loadingBg;
    bool loadMachineDataWithUrl = false;

protected:
    void MapFields(VOFields& fields) override {
        // Keeps the bindings of the common fields, which this override would otherwise replace.
        TWMachineVO::MapFields(fields);
        fields.Bind("machine_betValues", betValues);
        fields.Bind("machine_loadingBg", loadingBg);
        fields.Bind("machine_loadMachineDataWithUrl", loadMachineDataWithUrl);
    }
};

} // namespace tarnwick
