#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One text of the sheet "platformMessageTexts".
class TWMessageTextVO : public TWReadOnlyVO {
public:
    std::string messageKey;
    std::string messageBody;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("messageKey", messageKey);
        fields.Bind("messageBody", messageBody);
    }
};

} // namespace tarnwick
