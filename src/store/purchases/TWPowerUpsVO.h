/*
 * Binds the record keys id, name, description and analyticsID to text members, so that MapFields
 * alone decides which parts of a power-up's record reach them.
 */
#pragma once

#include "data/config/TWBasicVO.h"

namespace velisto {

/// One kind of power-up.
class TWPowerUpsVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    std::string name;
    std::string description;
    std::string analyticsID;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("name", name);
        fields.Bind("description", description);
        fields.Bind("analyticsID", analyticsID);
    }
};

} // namespace velisto
