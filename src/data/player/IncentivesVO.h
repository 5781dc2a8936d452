#pragma once

#include "data/config/TWBasicVO.h"

namespace sunnyCove {

/// A reward amount by id: "welcomeBonus", "login" or "GclubConnectSuccess".
class IncentivesVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "incentives";

    std::string id;
    std::string amount;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("amount", amount);
    }
};

} // namespace sunnyCove
