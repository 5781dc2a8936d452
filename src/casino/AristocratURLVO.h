#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// Where the provider serves one machine to players of a certain level and balance.
class AristocratURLVO : public tarnwick::TWReadOnlyVO {
public:
    /// The rows' key in the machine configuration.
    static constexpr const char* kConfigKey = "aristocratMachineConfig";

    bool Serves(int machineType, long level, std::int64_t coins) const {
        return ID == machineType && level >= levelCap && coins >= mincoinCap && (maxcoinCap < 0 || coins <= maxcoinCap);
    }

    int ID = 0;
    std::string machineURLs;
    int levelCap = 0;
    std::int64_t mincoinCap = 0;
    /// Negative means no limit.
    std::int64_t maxcoinCap = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("ID", ID);
        fields.Bind("machineURLs", machineURLs);
        fields.Bind("levelCap", levelCap);
        fields.Bind("mincoinCap", mincoinCap);
        fields.Bind("maxcoinCap", maxcoinCap);
    }
};

} // namespace whitelabel
