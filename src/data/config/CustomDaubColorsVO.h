#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// A colour of the bingo dauber.
class CustomDaubColorsVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    std::string hexColor;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("hexColor", hexColor);
    }
};

} // namespace whitelabel
