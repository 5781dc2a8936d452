#pragma once

#include "data/config/TWBasicVO.h"

namespace sunnyCove {

/// The server's reply about a promotion link.
class PromoRewardVO : public tarnwick::TWReadOnlyVO {
public:
    Ref<EngineDictionary> data;
    /// As the server holds it, the reward included.
    std::int64_t coinBalance = 0;
    Ref<EngineDictionary> powerUps;
    /// Where the promotion came from: "url_rewards", "retention_mailer" or another label.
    std::string optLabel;
    std::string optValue2;
    std::string status;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("data", data);
        fields.Bind("coinBalance", coinBalance);
        fields.Bind("powerUps", powerUps);
        fields.Bind("opt_label", optLabel);
        fields.Bind("opt_value2", optValue2);
        fields.Bind("status", status);
    }
};

} // namespace sunnyCove
