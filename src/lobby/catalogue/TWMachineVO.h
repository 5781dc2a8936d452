#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One machine of the machine configuration.
class TWMachineVO : public TWReadOnlyVO {
public:
    virtual std::string GetMachineAnalyticsName() const { return machine_identifier; }

    std::string machine_identifier;
    std::string machine_name;
    int machine_jsGameType = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("machine_identifier", machine_identifier);
        fields.Bind("machine_name", machine_name);
        fields.Bind("machine_jsGameType", machine_jsGameType);
    }
};

} // namespace tarnwick
