#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// A gift itself: its type and value, as it travels inside an app request. For "collectibles" the value is the
/// collectible, which keys its records; for the summed types it is an amount.
class TWGiftingDataVO : public TWBasicVO {
public:
    /// The key under which the gift is counted: the type for coins, energy and collectibles, else the value.
    std::string UpdateValueKey() const {
        return type == "coins" || type == "energy" || type == "collectibles" ? type : value;
    }

    std::string type;
    std::string value;
    std::string name;
    std::string extra;
    /// Neither read nor written.
    std::string iconAsset;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("type", type);
        fields.Bind("value", value);
        fields.Bind("name", name);
        fields.Bind("extra", extra);
    }
};

} // namespace tarnwick
