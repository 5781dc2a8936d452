#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// A video-poker bet and its pay multiplier.
class PayTableSelectorVO : public tarnwick::TWReadOnlyVO {
public:
    std::string bet;
    std::string multiplier;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("bet", bet);
        fields.Bind("multiplier", multiplier);
    }
};

} // namespace whitelabel
