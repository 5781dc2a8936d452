#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One row of the sheet "popupTexts".
class TWPopupTextVO : public TWBasicVO {
public:
    std::string textKey;
    /// A backslash and an "n" stand for a line break.
    std::string textValue;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("textKey", textKey);
        fields.Bind("textValue", textValue);
    }
};

} // namespace tarnwick
