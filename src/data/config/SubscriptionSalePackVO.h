#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// A subscription pack, a row of the sheet "subscriptionSale", with the address and version of its pictures.
class SubscriptionSalePackVO : public TWReadOnlyVO {
public:
    std::string packName;
    Ref<EngineArray> reward;
    int multiplier = 0;
    std::string assetUrl;
    int assetVersion = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("packName", packName);
        fields.Bind("reward", reward);
        fields.Bind("multiplier", multiplier);
        fields.Bind("assetUrl", assetUrl);
        fields.Bind("assetVersion", assetVersion);
    }
};

} // namespace tarnwick
