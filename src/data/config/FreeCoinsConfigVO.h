#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace velisto {

/// One free-coins offer, a row of the sheet "freeCoinsConfig", found by its reward key "type".
class FreeCoinsConfigVO : public tarnwick::TWReadOnlyVO {
public:
    std::string type;
    std::string rewardType;
    std::int64_t rewardValue = 0;
    float dollarWorth = 0;
    std::string offerId;
    /// The store product without the package prefix, whose local price is shown as the worth.
    std::string inAppPack;
    std::string infoText;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("type", type);
        fields.Bind("rewardType", rewardType);
        fields.Bind("rewardValue", rewardValue);
        fields.Bind("dollarWorth", dollarWorth);
        fields.Bind("offerId", offerId);
        fields.Bind("inAppPack", inAppPack);
        fields.Bind("infoText", infoText);
    }
};

} // namespace velisto
