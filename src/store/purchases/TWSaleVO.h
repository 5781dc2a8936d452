#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The sale through which a coin pack is being bought.
class TWSaleVO : public TWBasicVO {
public:
    std::string analyticsName;

protected:
    void MapFields(VOFields& fields) override { fields.Bind("analyticsName", analyticsName); }
};

} // namespace tarnwick
