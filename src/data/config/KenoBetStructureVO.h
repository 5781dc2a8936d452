#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// One rung of the sheet "kenoBets". Each machine's bet is in the parameters, under the machine's id.
class KenoBetStructureVO : public tarnwick::TWReadOnlyVO {
public:
    int levels = 0;
    double defaultBetPercent = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("levels", levels);
        fields.Bind("defaultBetPercent", defaultBetPercent);
    }
};

} // namespace whitelabel
