#pragma once

#include "lobby/catalogue/TWMachineVO.h"

namespace tarnwick {

/// A blackjack table.
class BlackjackMachineVO : public TWMachineVO {
public:
    std::string betSheetName;

protected:
    void MapFields(VOFields& fields) override {
        TWMachineVO::MapFields(fields);
        fields.Bind("machine_betSheetName", betSheetName);
    }
};

} // namespace tarnwick
