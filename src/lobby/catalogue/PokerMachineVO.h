#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A video-poker machine.
class PokerMachineVO : public TWMachineVO {
public:
    std::string category;

protected:
    void MapFields(VOFields& fields) override {
        TWMachineVO::MapFields(fields);
        fields.Bind("machine_category", category);
    }
};

} // namespace tarnwick
