#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// How prices of one store currency are shown, a row of the sheet "currencyCodes" found by "code".
class TWLocalCurrencyVO : public TWReadOnlyVO {
public:
    std::string code;
    /// Scales the price labels of sales; 1 when the row has none.
    float saleFontScaleMultipier = 1;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("code", code);
        fields.Read("saleFontScaleMultipier", saleFontScaleMultipier, true);
    }
};

} // namespace tarnwick
