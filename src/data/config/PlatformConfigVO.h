#pragma once

#include "data/config/TWBasicVO.h"

namespace velisto {

/// One feature switch of the sheet "platformConfig".
class PlatformConfigVO : public tarnwick::TWReadOnlyVO {
public:
    std::string configFlag;
    bool isEnabled = false;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("configFlag", configFlag);
        fields.Bind("isEnabled", isEnabled);
    }
};

} // namespace velisto
