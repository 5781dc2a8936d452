#pragma once

#include "data/config/TWBasicVO.h"

namespace velisto {

/// What a new player gets, from the sheet "welcomeBonus".
class WelcomeBonusVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "welcomeBonus";

    std::int64_t primaryCurrency = 0;
    std::int64_t secondaryCurrency = 0;
    std::int64_t tertiaryCurrency = 0;
    /// Coins on top, in casino-bonus mode.
    std::int64_t casinoBonus = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("primaryCurrency", primaryCurrency);
        fields.Bind("secondaryCurrency", secondaryCurrency);
        fields.Bind("tertiaryCurrency", tertiaryCurrency);
        fields.Bind("casinoBonus", casinoBonus);
    }
};

} // namespace velisto
