#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// One rung of the slots' bet ladders. Each machine's bet per line is in the parameters, under the machine's column.
class SlotBetStructureVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "machineBetValues";

    /// The lowest level at which the rung is offered.
    int levels = 0;
    /// The fraction of the balance that a default bet may reach.
    double defaultBetPercent = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("levels", levels);
        fields.Bind("defaultBetPercent", defaultBetPercent);
    }
};

} // namespace whitelabel
