#pragma once

#include "data/config/TWBasicVO.h"
#include "engine/base/EngineDictionary.h"

#include <string>

namespace velisto {

/// What a power-up pack bought with coins gives: a row of the sheet "powerUpRewards".
class PowerUpRewardsVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "powerUpRewards";
    static constexpr const char* kKeyField = "id";

    std::string id;
    std::string name;
    int count = 0;
    /// How the power-ups are shared out, by kind.
    Ref<EngineDictionary> powerupDistribution;
    std::string infoMessage;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Read(kKeyField, id);
        fields.Read("name", name);
        fields.Read("count", count);
        fields.Read("powerupDistribution", powerupDistribution);
        fields.Read("infoMessage", infoMessage);
    }
};

} // namespace velisto
